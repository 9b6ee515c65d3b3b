/* Programa principal: el arranque (INICIO.S) prepara la SRAM y las variables, y después llama a main. */
#include "MCF521X.H"

/* Vueltas del bucle principal (un ejemplo de variable sin valor inicial, que el arranque pone a cero). */
static volatile unsigned long vueltas;

int main(void)
{
    for (;;) {
        /* Escriba aquí el trabajo del programa. */
        vueltas++;
    }
}
