/* Parpadeo de un LED: el PIT0 interrumpe cuatro veces por segundo y su rutina conmuta la patilla TC0. */
#include "MCF521X.H"

/* Reloj del sistema de la placa; el PIT cuenta con la mitad, dividida entre 2 elevado a DIVISOR_PIT.
   Ajuste este valor al reloj con el que trabaje su placa. */
#define FRECUENCIA_SISTEMA  8000000UL
#define DIVISOR_PIT         11
#define INTERRUPCIONES_POR_SEGUNDO 4UL
#define CUENTA_PIT (FRECUENCIA_SISTEMA / 2UL / (1UL << DIVISOR_PIT) / INTERRUPCIONES_POR_SEGUNDO)

/* Rutinas del arranque (INICIO.S). */
void habilitar_interrupciones(void);

/* Patillas del puerto TC que parpadean (los LED de la placa). */
static unsigned char leds = 0x01;

/* Interrupciones atendidas desde el arranque. */
static volatile unsigned long interrupciones;

/* Llamada desde la entrada de la interrupción del PIT0 (INICIO.S). */
void tratar_pit0(void)
{
    MCF_PIT_PCSR(0) |= MCF_PIT_PCSR_PIF;   /* borra la petición */
    MCF_GPIO_PORTTC ^= leds;
    interrupciones++;
}

int main(void)
{
    /* TC0-TC3 como salidas de propósito general, apagadas. */
    MCF_GPIO_PTCPAR = 0;
    MCF_GPIO_DDRTC = 0x0F;
    MCF_GPIO_PORTTC = 0;

    /* El PIT0 cuenta CUENTA_PIT pasos, pide la interrupción y vuelve a empezar. */
    MCF_PIT_PCSR(0) = 0;
    MCF_PIT_PMR(0) = (unsigned short)CUENTA_PIT;
    MCF_PIT_PCSR(0) = MCF_PIT_PCSR_PRE(DIVISOR_PIT) | MCF_PIT_PCSR_OVW | MCF_PIT_PCSR_PIE |
                      MCF_PIT_PCSR_PIF | MCF_PIT_PCSR_RLD | MCF_PIT_PCSR_EN;

    /* Nivel 4 para el PIT0, sin máscara en el controlador de interrupciones. */
    MCF_INTC0_ICR(MCF_FUENTE_PIT0) = MCF_INTC_ICR_NIVEL(4) | MCF_INTC_ICR_PRIORIDAD(0);
    MCF_INTC0_IMRH &= ~(1UL << (MCF_FUENTE_PIT0 - 32));
    MCF_INTC0_IMRL &= ~MCF_INTC_IMRL_MASKALL;
    habilitar_interrupciones();

    for (;;) {
        /* El trabajo lo hace la interrupción. */
    }
}
