// The translation table as data, and the few operations that read it.
#include "traduccion.h"

namespace construccion {

const QList<regla_traduccion>& tabla_traduccion() {
    static const QList<regla_traduccion> tabla = {
        // The MCF521x core (ISA A+, hardware divide, MAC); gcc 12 knows no -mmac, the MAC comes with the
        // core.
        {tipo_regla::opcion, QStringLiteral("-m5200"), {QStringLiteral("-mcpu=5213")}},
        {tipo_regla::opcion, QStringLiteral("-mmac"), {}},
        // Messages in the one-line form the error-log reader knows.
        {tipo_regla::al_principio, {}, {QStringLiteral("-fno-diagnostics-show-caret")}},
        // C as gcc 2.95 took it: common symbols, GNU inline rules.
        {tipo_regla::al_principio, {}, {QStringLiteral("-fcommon"), QStringLiteral("-fgnu89-inline")}},
        // A bare-metal image: no libc, no Linux start files, only libgcc for what the code asks of it.
        {tipo_regla::al_principio, {}, {QStringLiteral("-static"), QStringLiteral("-nodefaultlibs")}},
        // No build-id note, which would claim flash beside the vector table.
        {tipo_regla::al_principio, {}, {QStringLiteral("-Wl,--build-id=none")}},
        // The image has no stack permissions to mark; without this, every assembler source costs a linker
        // warning in the error log.
        {tipo_regla::al_principio, {}, {QStringLiteral("-Wl,-z,noexecstack")}},
        {tipo_regla::al_final, {}, {QStringLiteral("-lgcc")}},
        // ".C" is C++ to gcc on a case-sensitive system; on Windows it is C.
        {tipo_regla::fuente, QStringLiteral(".C"), {QStringLiteral("-x"), QStringLiteral("c")}},
        // The m68k-elf library folders hold nothing for this compiler.
        {tipo_regla::enlace_toolchain, {}, {}},
        // Untranslated messages, in the form the error-log reader knows.
        {tipo_regla::entorno, QStringLiteral("LC_ALL"), {QStringLiteral("C")}},
    };
    return tabla;
}

QStringList traducir_opciones(const QStringList& opciones) {
    QStringList resultado;
    for (const QString& opcion : opciones) {
        bool traducida = false;
        for (const regla_traduccion& r : tabla_traduccion()) {
            if (r.tipo == tipo_regla::opcion && r.original == opcion) {
                resultado += r.debian;
                traducida = true;
                break;
            }
        }
        if (!traducida)
            resultado.append(opcion);
    }
    return resultado;
}

QStringList argumentos_de(tipo_regla tipo) {
    QStringList resultado;
    for (const regla_traduccion& r : tabla_traduccion()) {
        if (r.tipo == tipo)
            resultado += r.debian;
    }
    return resultado;
}

QStringList traducir_fuente(const QString& fuente) {
    for (const regla_traduccion& r : tabla_traduccion()) {
        if (r.tipo == tipo_regla::fuente && fuente.endsWith(r.original, Qt::CaseInsensitive))
            return r.debian + QStringList{fuente, QStringLiteral("-x"), QStringLiteral("none")};
    }
    return {fuente};
}

QList<QPair<QString, QString>> variables_de_entorno() {
    QList<QPair<QString, QString>> variables;
    for (const regla_traduccion& r : tabla_traduccion()) {
        if (r.tipo == tipo_regla::entorno)
            variables.append({r.original, r.debian.value(0)});
    }
    return variables;
}

} // namespace construccion
