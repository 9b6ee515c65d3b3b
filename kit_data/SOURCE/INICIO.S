/* Arranque del MCF521x: tabla de vectores en la dirección 0, SRAM, copia de .data, borrado de .bss y main. */

    .section .vectores,"a"
    .globl  _vectores
_vectores:
    .long   _pila                   /* 0: puntero de pila inicial (final de la SRAM) */
    .long   _inicio                 /* 1: contador de programa inicial */
    .rept   254                     /* 2-255: excepciones e interrupciones */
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
