/* Registros del MCF521x (MCF5211, MCF5212, MCF5213) que usan los proyectos del kit.
   Direcciones según el manual de referencia del MCF5213, con IPSBAR en su valor tras el reset. */
#ifndef MCF521X_H
#define MCF521X_H

/* Acceso a un registro de 8, 16 o 32 bits en una dirección fija. */
#define MCF_REG8(direccion)  (*(volatile unsigned char *)(direccion))
#define MCF_REG16(direccion) (*(volatile unsigned short *)(direccion))
#define MCF_REG32(direccion) (*(volatile unsigned long *)(direccion))

/* Memorias del chip. */
#define MCF_FLASH_INICIO     0x00000000UL
#define MCF_FLASH_TAMANO     0x00040000UL   /* 256 KB */
#define MCF_SRAM_INICIO      0x20000000UL
#define MCF_SRAM_TAMANO      0x00008000UL   /* 32 KB */
#define MCF_IPSBAR           0x40000000UL   /* base de los módulos internos */

/* Puerto TC de E/S de propósito general (patillas TC0-TC3). */
#define MCF_GPIO_PORTTC      MCF_REG8(MCF_IPSBAR + 0x10000FUL)   /* salida */
#define MCF_GPIO_DDRTC       MCF_REG8(MCF_IPSBAR + 0x100027UL)   /* dirección: 1 = salida */
#define MCF_GPIO_SETTC       MCF_REG8(MCF_IPSBAR + 0x10003FUL)   /* lectura de patillas; 1 pone a uno */
#define MCF_GPIO_CLRTC       MCF_REG8(MCF_IPSBAR + 0x100057UL)   /* 0 pone a cero */
#define MCF_GPIO_PTCPAR      MCF_REG8(MCF_IPSBAR + 0x10006FUL)   /* función: 0 = E/S */

/* Controlador de interrupciones 0 (fuentes 1 a 63; la fuente n usa el vector 64 + n). */
#define MCF_INTC0_IPRH       MCF_REG32(MCF_IPSBAR + 0x0C00UL)
#define MCF_INTC0_IPRL       MCF_REG32(MCF_IPSBAR + 0x0C04UL)
#define MCF_INTC0_IMRH       MCF_REG32(MCF_IPSBAR + 0x0C08UL)    /* máscaras de las fuentes 32-63 */
#define MCF_INTC0_IMRL       MCF_REG32(MCF_IPSBAR + 0x0C0CUL)    /* máscaras de las fuentes 1-31 */
#define MCF_INTC0_ICR(n)     MCF_REG8(MCF_IPSBAR + 0x0C40UL + (n)) /* nivel y prioridad de la fuente n */
#define MCF_INTC_IMRL_MASKALL    0x00000001UL
#define MCF_INTC_ICR_NIVEL(n)    (((n) & 7) << 3)
#define MCF_INTC_ICR_PRIORIDAD(n) ((n) & 7)

/* Fuentes de interrupción de los temporizadores PIT. */
#define MCF_FUENTE_PIT0      55
#define MCF_FUENTE_PIT1      56

/* Temporizadores de interrupción periódica PIT0 y PIT1. */
#define MCF_PIT_PCSR(n)      MCF_REG16(MCF_IPSBAR + 0x150000UL + 0x10000UL * (n)) /* control y estado */
#define MCF_PIT_PMR(n)       MCF_REG16(MCF_IPSBAR + 0x150002UL + 0x10000UL * (n)) /* módulo */
#define MCF_PIT_PCNTR(n)     MCF_REG16(MCF_IPSBAR + 0x150004UL + 0x10000UL * (n)) /* cuenta */
#define MCF_PIT_PCSR_EN      0x0001         /* en marcha */
#define MCF_PIT_PCSR_RLD     0x0002         /* recarga el módulo al llegar a cero */
#define MCF_PIT_PCSR_PIF     0x0004         /* llegó a cero; se borra escribiendo un 1 */
#define MCF_PIT_PCSR_PIE     0x0008         /* pide interrupción */
#define MCF_PIT_PCSR_OVW     0x0010         /* escribir el módulo carga la cuenta */
#define MCF_PIT_PCSR_PRE(n)  (((n) & 15) << 8) /* divide el reloj del bus entre 2 elevado a n */

#endif
