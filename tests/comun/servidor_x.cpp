// Xvfb and openbox for a test, started and stopped by the test itself; the X road of a test's main().
#include "servidor_x.h"

#include <QByteArrayList>
#include <QDeadlineTimer>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

// The process environment, which entorno_con copies so that each child starts from it with its
// changes.
extern char** environ;

namespace prueba {

namespace {

// One deadline covers both Xvfb getting ready and openbox taking the screen, because the
// constructor reuses the same timer.
constexpr int plazo_arranque_ms = 20000;
// How long parar waits after SIGTERM before it sends SIGKILL.
constexpr int plazo_fin_ms = 5000;

// A program started in a child that dies with the test, however the test ends: its output goes to `log`;
// `fd_pantalla`, when not -1, becomes its descriptor 3. -1 when it could not be started.
pid_t lanzar(const QByteArrayList& argumentos, const QByteArrayList& entorno, const QString& log,
             int fd_pantalla = -1) {
    // Everything the child needs is made before the fork: after it only async-signal-safe calls.
    std::vector<char*> argv;
    // The pointers borrow the data of argumentos and entorno, so those lists must stay alive until
    // execvpe has run.
    for (const QByteArray& a : argumentos)
        argv.push_back(const_cast<char*>(a.constData()));
    // execvpe reads both arrays up to a null entry.
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const QByteArray& e : entorno)
        envp.push_back(const_cast<char*>(e.constData()));
    envp.push_back(nullptr);
    // Both descriptors are close-on-exec. dup2 clears that flag on descriptors 0, 1 and 2, so only
    // those copies reach the program and the originals close at exec.
    const int salida =
        ::open(QFile::encodeName(log).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int nulo = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    // When either open fails, no child is started.
    if (salida < 0 || nulo < 0)
        return -1;
    // Taken before the fork so the child can tell whether it has already been reparented.
    const pid_t padre = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != padre)
            ::_exit(127);
        ::dup2(nulo, 0);
        ::dup2(salida, 1);
        ::dup2(salida, 2);
        // dup2(3, 3) would leave close-on-exec set, so a descriptor already at 3 has the flag
        // cleared with fcntl instead.
        if (fd_pantalla == 3)
            ::fcntl(3, F_SETFD, 0);
        else if (fd_pantalla >= 0)
            ::dup2(fd_pantalla, 3);
        ::execvpe(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(salida);
    ::close(nulo);
    // A failed fork returns -1 here, after the two descriptors are closed.
    return pid;
}

// Waits up to `ms` for the child `pid` to end, and reaps it. True when it ended.
bool esperar_fin(pid_t pid, int ms) {
    // A pidfd becomes readable when the process ends, so poll can wait up to `ms` without a signal
    // handler. When pidfd_open fails, there is no wait and only the single check below remains.
    const int fd = int(::syscall(SYS_pidfd_open, pid, 0));
    if (fd >= 0) {
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, 1, ms);
        ::close(fd);
    }
    // This WNOHANG call both decides the result and reaps the child if it has ended.
    return ::waitpid(pid, nullptr, WNOHANG) == pid;
}

// Ends the child `pid`: SIGTERM, and SIGKILL when it does not end in time.
void parar(pid_t pid) {
    // Guards against kill(-1), which would signal every process the test may signal. It also makes
    // a second detener harmless once the pids are reset to -1.
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    // After SIGKILL the blocking waitpid reaps the child, so no zombie is left behind.
    if (!esperar_fin(pid, plazo_fin_ms)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

// Returns 0 only while the child runs. A child that has ended is reaped here, and any later call
// gets -1.
bool sigue_vivo(pid_t pid) {
    return ::waitpid(pid, nullptr, WNOHANG) == 0;
}

QString final_de(const QString& log) {
    QFile f(log);
    // Only the last 2000 bytes go into error messages. An unreadable log gives an empty string.
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll().right(2000)) : QString();
}

// The environment of this process with `cambios` ("NAME=value") in place of the variables they name.
QByteArrayList entorno_con(const QByteArrayList& cambios) {
    QByteArrayList r;
    // For example, with cambios {"DISPLAY=:5"} the prefix is "DISPLAY=", so "DISPLAY=:0" is
    // dropped and "DISPLAYX=1" is kept. An empty list copies the environment whole.
    for (char** e = environ; *e; ++e) {
        const QByteArray v(*e);
        bool cambiada = false;
        for (const QByteArray& c : cambios)
            cambiada = cambiada || v.startsWith(c.left(c.indexOf('=') + 1));
        if (!cambiada)
            r << v;
    }
    return r + cambios;
}

// A connection to the display, closed with its owner.
struct conexion_x {
    // xcb_connect gives a connection even when it fails, which is why valida checks it for an
    // error.
    explicit conexion_x(const QString& pantalla)
        : c(xcb_connect(pantalla.toLocal8Bit().constData(), nullptr)) {}
    ~conexion_x() { xcb_disconnect(c); }
    bool valida() const { return c && !xcb_connection_has_error(c); }
    // Uses the first screen's root, the only screen Xvfb is started with.
    xcb_window_t raiz() const { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

    // only_if_exists is 0, so a missing atom is created. A failed reply gives XCB_ATOM_NONE.
    xcb_atom_t atomo(const char* nombre) const {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(nombre)), nombre), nullptr),
            &std::free);
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // The bytes of a window's property, empty when it has none.
    QByteArray propiedad(xcb_window_t ventana, xcb_atom_t nombre, xcb_atom_t tipo) const {
        // Asks for at most 4096 four-byte units from offset 0. A property of a different type
        // comes back without a value, so it also reads as empty.
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
            xcb_get_property_reply(c, xcb_get_property(c, 0, ventana, nombre, tipo, 0, 4096), nullptr),
            &std::free);
        if (!r || r->type == XCB_ATOM_NONE)
            return {};
        return QByteArray(static_cast<const char*>(xcb_get_property_value(r.get())),
                          xcb_get_property_value_length(r.get()));
    }

    bool mapeada(xcb_window_t ventana) const {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> r(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, ventana), nullptr), &std::free);
        // Viewable means the window and all its ancestors are mapped.
        return r && r->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // Wakes up on the next change of a root window property, or after `ms` at most (what the properties do
    // not tell: a window mapped).
    void esperar_cambio(int ms) const {
        // Queued events are drained first so that an old notification cannot end the wait at once.
        // The events that woke poll are drained afterwards.
        while (xcb_generic_event_t* e = xcb_poll_for_event(c))
            std::free(e);
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&p, 1, ms);
        while (xcb_generic_event_t* e = xcb_poll_for_event(c))
            std::free(e);
    }

    void seguir_propiedades_raiz() const {
        const uint32_t mascara = XCB_EVENT_MASK_PROPERTY_CHANGE;
        // PropertyNotify on the root is what wakes esperar_cambio. The flush sends the request
        // now, not with the next one.
        xcb_change_window_attributes(c, raiz(), XCB_CW_EVENT_MASK, &mascara);
        xcb_flush(c);
    }

    xcb_connection_t* c;
};

// Made by camino_prueba only when -xvfb is given; null otherwise.
servidor_x* servidor_en_uso = nullptr;

} // namespace

servidor_x::servidor_x() {
    if (!carpeta_.isValid()) {
        error_ = QStringLiteral("no se pudo crear una carpeta temporal");
        return;
    }
    const QString log_xvfb = carpeta_.filePath(QStringLiteral("xvfb.log"));
    const QString log_openbox = carpeta_.filePath(QStringLiteral("openbox.log"));

    // Xvfb picks a free display and writes its number to descriptor 3 once it takes connections.
    int tubo[2];
    // The write end reaches Xvfb only through the dup2 to descriptor 3 in lanzar.
    if (::pipe2(tubo, O_CLOEXEC) != 0) {
        error_ = QStringLiteral("pipe: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    xvfb_ = lanzar({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                   entorno_con({}), log_xvfb, tubo[1]);
    ::close(tubo[1]);
    // The parent's write end is already closed, so read returns 0 once Xvfb exits instead of
    // blocking until the deadline.
    QByteArray numero;
    const QDeadlineTimer plazo(plazo_arranque_ms);
    while (xvfb_ > 0 && !numero.endsWith('\n') && !plazo.hasExpired()) {
        pollfd p{tubo[0], POLLIN, 0};
        // A timeout or poll error ends the wait; the check below then reports that Xvfb did not
        // start.
        if (::poll(&p, 1, int(plazo.remainingTime())) <= 0)
            break;
        char buf[16];
        const ssize_t n = ::read(tubo[0], buf, sizeof buf);
        if (n <= 0)
            break; // Xvfb ended before it was ready
        numero.append(buf, n);
    }
    ::close(tubo[0]);
    // Without a complete line Xvfb never got ready. detener stops it if it is still running.
    if (!numero.endsWith('\n')) {
        error_ = QStringLiteral("Xvfb no arrancó: %1").arg(final_de(log_xvfb));
        detener();
        return;
    }
    // For example, "5\n" gives ":5".
    pantalla_ = QLatin1Char(':') + QString::fromLatin1(numero.trimmed());

    conexion_x x(pantalla_);
    if (!x.valida()) {
        error_ = QStringLiteral("no hay conexión con el servidor X %1").arg(pantalla_);
        detener();
        return;
    }
    // Subscribes before openbox starts, so the property that marks a managed screen cannot be set
    // unseen between the start and the first look.
    x.seguir_propiedades_raiz();
    // HOME and the XDG folders point into the test's temporary folder, so openbox keeps its
    // settings and cache there.
    const QByteArray home = QFile::encodeName(carpeta_.path());
    openbox_ =
        lanzar({"openbox", "--sm-disable"},
               entorno_con({"DISPLAY=" + pantalla_.toLatin1(), "HOME=" + home,
                            "XDG_CONFIG_HOME=" + home + "/.config", "XDG_CACHE_HOME=" + home + "/.cache",
                            "XDG_DATA_HOME=" + home + "/.local/share"}),
               log_openbox);
    // openbox names its check window on the root once it manages the screen.
    const xcb_atom_t comprobacion = x.atomo("_NET_SUPPORTING_WM_CHECK");
    bool gestionada = false;
    // Ends when the screen is managed, the deadline passes, or openbox has exited. It looks again
    // on each root property change, or after at most 50 ms.
    while (openbox_ > 0 && !plazo.hasExpired() && sigue_vivo(openbox_)) {
        gestionada = !x.propiedad(x.raiz(), comprobacion, XCB_ATOM_WINDOW).isEmpty();
        if (gestionada)
            break;
        x.esperar_cambio(qMin(50, int(plazo.remainingTime())));
    }
    if (!gestionada) {
        error_ =
            QStringLiteral("openbox no gestiona la pantalla %1: %2").arg(pantalla_, final_de(log_openbox));
        detener();
    }
}

servidor_x::~servidor_x() {
    detener();
}

// Stops openbox before Xvfb. Resetting the pids lets the destructor call this again after a failed
// start.
void servidor_x::detener() {
    parar(openbox_);
    openbox_ = -1;
    parar(xvfb_);
    xvfb_ = -1;
}

bool servidor_x::esperar_ventana_mapeada(const QString& titulo, int ms) const {
    // Each call opens its own connection. It scans _NET_CLIENT_LIST for a viewable window whose
    // title matches exactly, and rescans on each root property change or every 20 ms.
    conexion_x x(pantalla_);
    if (!x.valida())
        return false;
    x.seguir_propiedades_raiz();
    const xcb_atom_t clientes = x.atomo("_NET_CLIENT_LIST");
    const xcb_atom_t nombre_net = x.atomo("_NET_WM_NAME");
    const xcb_atom_t utf8 = x.atomo("UTF8_STRING");
    const QDeadlineTimer plazo(ms);
    for (;;) {
        const QByteArray lista = x.propiedad(x.raiz(), clientes, XCB_ATOM_WINDOW);
        const auto* ventanas = reinterpret_cast<const xcb_window_t*>(lista.constData());
        // The list holds 32-bit window ids; a trailing partial id is ignored.
        for (qsizetype i = 0; i < lista.size() / qsizetype(sizeof(xcb_window_t)); ++i) {
            QByteArray nombre = x.propiedad(ventanas[i], nombre_net, utf8);
            if (nombre.isEmpty())
                nombre = x.propiedad(ventanas[i], XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
            if (QString::fromUtf8(nombre) == titulo && x.mapeada(ventanas[i]))
                return true;
        }
        // The deadline is checked only after a full pass, so `ms` of 0 still looks once.
        if (plazo.hasExpired())
            return false;
        x.esperar_cambio(qMin(20, int(plazo.remainingTime())));
    }
}

bool servidor_x::pedir_cierre(quint32 ventana) const {
    conexion_x x(pantalla_);
    if (!x.valida())
        return false;
    // A _NET_CLOSE_WINDOW message sent to the root with the substructure masks is how a client
    // asks the window manager to close a window.
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = ventana;
    m.type = x.atomo("_NET_CLOSE_WINDOW");
    m.data.data32[0] = XCB_CURRENT_TIME;
    m.data.data32[1] = 2; // the request comes from the user, through a tool
    const xcb_void_cookie_t envio = xcb_send_event_checked(
        x.c, 0, x.raiz(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
        reinterpret_cast<const char*>(&m));
    // xcb_request_check waits for the server's answer. True means the message was accepted, not
    // that the window closed.
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(xcb_request_check(x.c, envio),
                                                                     &std::free);
    return m.type != XCB_ATOM_NONE && !error;
}

// Removes every "-xvfb" in place and keeps the order. For example, {"t", "-xvfb", "f"} becomes
// argc 2, {"t", "f"}.
camino_prueba::camino_prueba(int& argc, char** argv) {
    bool pedido = false;
    int j = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "-xvfb") == 0)
            pedido = true;
        else
            argv[j++] = argv[i];
    }
    argc = j;
    // argc never grows, so the slot at the new argc already lies inside argv.
    argv[argc] = nullptr;
    if (!pedido)
        return;
    servidor_en_uso = new servidor_x;
    // On failure the error is printed and the environment is left alone; listo then reports false.
    if (!servidor_en_uso->listo()) {
        std::fprintf(stderr, "FAIL: el camino bajo X no puede correr: %s\n",
                     qPrintable(servidor_en_uso->error()));
        return;
    }
    // These must be set before the QApplication is made, so camino_prueba has to be built first in
    // main().
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", servidor_en_uso->pantalla().toLatin1());
    qunsetenv("WAYLAND_DISPLAY");
}

// Deleting the server stops openbox and Xvfb.
camino_prueba::~camino_prueba() {
    delete servidor_en_uso;
    servidor_en_uso = nullptr;
}

bool camino_prueba::listo() const {
    // Without -xvfb the path is always ready.
    return !servidor_en_uso || servidor_en_uso->listo();
}

// Null without -xvfb, and again once camino_prueba is destroyed.
servidor_x* servidor_x_en_uso() {
    return servidor_en_uso;
}

} // namespace prueba
