// Qt's own windows (open, save, font and print dialogs, input boxes) in Spanish, as every message of the kit.
#pragma once

class QApplication;

namespace plataforma {

// Loads Qt's Spanish catalogue whatever the system's language, with the kit's own Spanish for the few
// texts the catalogue lacks, and makes Spanish the default locale (dates and numbers in the dialogs). Call
// once in main(), before the first window. False when the catalogue is not installed: the dialogs then keep
// Qt's English, but for the texts the kit supplies itself.
bool instalar_traducciones_qt(QApplication& aplicacion);

} // namespace plataforma
