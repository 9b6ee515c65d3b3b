/* Mapa de memoria del MCF521x: 256 KB de flash en la dirección 0 y 32 KB de SRAM en 0x20000000.
   La tabla de vectores ocupa 0x000-0x3FF; de 0x400 a 0x41F está el campo de configuración de la flash,
   que el grabador pone a cero: aquí no se coloca ni código ni datos. */
OUTPUT_ARCH(m68k)
ENTRY(_inicio)

MEMORY
{
    vectores (rx)  : ORIGIN = 0x00000000, LENGTH = 0x400
    config_flash (r) : ORIGIN = 0x00000400, LENGTH = 0x20
    flash (rx)     : ORIGIN = 0x00000420, LENGTH = 0x40000 - 0x420
    sram (rwx)     : ORIGIN = 0x20000000, LENGTH = 0x8000
}

/* Espacio mínimo que se deja libre para la pila, que crece hacia abajo desde el final de la SRAM. */
_tamano_pila = 0x400;
_pila = 0x20000000 + 0x8000;

SECTIONS
{
    .vectores :
    {
        *(.vectores)
    } > vectores

    .text :
    {
        *(.text .text.*)
        . = ALIGN(4);
    } > flash

    .rodata :
    {
        *(.rodata .rodata.*)
        . = ALIGN(4);
        _datos_flash = .;
    } > flash

    /* Los datos con valor inicial se guardan en la flash tras el código y el arranque los copia a la SRAM. */
    .data : AT (_datos_flash)
    {
        _datos_ram = .;
        *(.data .data.*)
        . = ALIGN(4);
        _fin_datos_ram = .;
    } > sram

    /* El arranque pone a cero esta zona. */
    .bss (NOLOAD) :
    {
        _bss = .;
        *(.bss .bss.*)
        *(COMMON)
        . = ALIGN(4);
        _fin_bss = .;
    } > sram

    /* Reserva de la pila: si los datos no dejan sitio para ella, el enlazador avisa de que la SRAM no basta. */
    .pila (NOLOAD) :
    {
        . = . + _tamano_pila;
    } > sram

    /DISCARD/ :
    {
        *(.comment)
        *(.note.*)
        *(.eh_frame)
    }
}
