// Reading printed PDF files back as text, page by page, with poppler's pdftotext.
#include "pdf_prueba.h"

#include <QProcess>
#include <QtTest>

namespace pdf_prueba {

QStringList paginas(const QString& fichero) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fichero, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("pdftotext no funciona (scripts/setup.sh instala poppler-utils): %s",
                 qPrintable(p.errorString() + QString::fromUtf8(p.readAllStandardError())));
        return {};
    }
    QStringList r = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!r.isEmpty() && r.last().trimmed().isEmpty())
        r.removeLast(); // pdftotext ends every page with a form feed
    return r;
}

QStringList lineas_numeradas(int n) {
    QStringList r;
    for (int i = 0; i < n; ++i)
        r.append(QStringLiteral("linea %1").arg(i, 4, 10, QLatin1Char('0')));
    return r;
}

} // namespace pdf_prueba
