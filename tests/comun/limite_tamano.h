// A full disk for the length of a scope, made for real: the process's file-size limit (RLIMIT_FSIZE) lowered,
// so every write past it fails with EFBIG, with SIGXFSZ ignored so that the call returns the error.
#pragma once

#include <csignal>
#include <sys/resource.h>

class limite_tamano_fichero {
public:
    // No file of this process can then grow past `bytes`. The limit applies to every file it writes, its
    // logs included: keep the scope to the write under test.
    explicit limite_tamano_fichero(rlim_t bytes) {
        senal_anterior_ = std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &anterior_) != 0)
            return;
        rlimit nuevo = anterior_;
        nuevo.rlim_cur = bytes;
        activo_ = setrlimit(RLIMIT_FSIZE, &nuevo) == 0;
    }
    ~limite_tamano_fichero() { levantar(); }
    limite_tamano_fichero(const limite_tamano_fichero&) = delete;
    limite_tamano_fichero& operator=(const limite_tamano_fichero&) = delete;

    // False when the limit could not be lowered: the test cannot run and must say so.
    bool activo() const { return activo_; }

    // The soft limit back up to what it was (no privilege needed), before the scope ends.
    void levantar() {
        if (activo_)
            setrlimit(RLIMIT_FSIZE, &anterior_);
        activo_ = false;
        if (senal_anterior_ != SIG_ERR)
            std::signal(SIGXFSZ, senal_anterior_);
        senal_anterior_ = SIG_ERR;
    }

private:
    rlimit anterior_{};
    bool activo_ = false;
    void (*senal_anterior_)(int) = SIG_ERR;
};
