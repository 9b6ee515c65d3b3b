/* Arranque del MCF521x con la interrupción del PIT0: tabla de vectores en la dirección 0, SRAM, copia de
   .data, borrado de .bss y main. */

    .section .vectores,"a"
    .globl  _vectores
_vectores:
    .long   _pila                   /* 0: puntero de pila inicial (final de la SRAM) */
    .long   _inicio                 /* 1: contador de programa inicial */
    .rept   117                     /* 2-118: excepciones e interrupciones */
    .long   excepcion_no_tratada
    .endr
    .long   interrupcion_pit0       /* 119: PIT0 (fuente 55 del controlador de interrupciones 0) */
    .rept   136                     /* 120-255 */
    .long   excepcion_no_tratada
    .endr

    .text
    .globl  _inicio
_inicio:
    move.w  #0x2700,%sr             /* modo supervisor, interrupciones enmascaradas */
    move.l  #0x20000001,%d0         /* SRAM en 0x20000000, válida para todos los accesos */
    movec   %d0,%rambar
    moveq   #0,%d0                  /* tabla de vectores en la dirección 0 de la flash */
    movec   %d0,%vbr
    lea     _pila,%sp

    /* Copia los datos con valor inicial de la flash a la SRAM. */
    lea     _datos_flash,%a0
    lea     _datos_ram,%a1
    lea     _fin_datos_ram,%a2
1:  cmpa.l  %a2,%a1
    bcc.s   2f
    move.l  (%a0)+,(%a1)+
    bra.s   1b

    /* Pone a cero las variables sin valor inicial. */
2:  lea     _bss,%a1
    lea     _fin_bss,%a2
    moveq   #0,%d0
3:  cmpa.l  %a2,%a1
    bcc.s   4f
    move.l  %d0,(%a1)+
    bra.s   3b

4:  jsr     main
5:  bra.s   5b                      /* main no debe volver; si vuelve, el programa se detiene aquí */

/* Una excepción o interrupción sin rutina propia detiene el programa aquí (visible con el depurador). */
    .globl  excepcion_no_tratada
excepcion_no_tratada:
    bra.s   excepcion_no_tratada

/* Entrada de la interrupción del PIT0: guarda los registros que una función de C puede cambiar, llama a
   tratar_pit0 (MAIN.C) y vuelve de la excepción. */
    .globl  interrupcion_pit0
interrupcion_pit0:
    lea     -16(%sp),%sp
    movem.l %d0-%d1/%a0-%a1,(%sp)
    jsr     tratar_pit0
    movem.l (%sp),%d0-%d1/%a0-%a1
    lea     16(%sp),%sp
    rte

/* Deja pasar las interrupciones de cualquier nivel (máscara del registro de estado a 0). */
    .globl  habilitar_interrupciones
habilitar_interrupciones:
    move.w  #0x2000,%sr
    rts
