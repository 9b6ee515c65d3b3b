// A window of the IDE that the main window keeps in its window list while it is loaded.
#pragma once

#include <QWidget>

namespace ventanas_ide {

// A top-level window owned by the window that opened it (`padre`): it opens centred over its owner and stays
// above it, yet keeps its minimise and maximise buttons and a frame that resizes, as a window of its own
// does. Closing it unloads it, and it says so, so that it leaves the main window's list; the windows it owns
// stay, owned by its own owner. Closing or changing the project unloads every window on that list.
class ventana_listada : public QWidget {
    Q_OBJECT

public:
    explicit ventana_listada(QWidget* padre);

signals:
    void descargada(QWidget* ventana);

protected:
    void closeEvent(QCloseEvent* evento) override;
};

} // namespace ventanas_ide
