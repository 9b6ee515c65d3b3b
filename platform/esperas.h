// Waits that let window events run: a local event loop and a timer, no CPU while idle.
// Every wait returns at once when the program is ending, and its caller stops.
#pragma once

#include <QObject>
#include <functional>

namespace plataforma {

enum class fin_espera { hecho, tiempo_agotado, programa_terminando };

// Waits until `hecho()` is true, checking it each time a wake-up arrives (`despertar`, events of the loop)
// and every `intervalo_ms` as a fallback poll (0: no poll), for at most `limite_ms` (< 0: no limit).
fin_espera esperar_hasta(const std::function<bool()>& hecho, int limite_ms, int intervalo_ms = 0);

// Waits `ms` milliseconds while events run. False when the program is ending.
bool esperar_ms(int ms);

// Wakes every wait in progress so it checks its condition now (call it from signal handlers).
void despertar();

// Ending the program: every wait in progress and every later wait returns programa_terminando.
void terminar_esperas();
bool programa_terminando();
void reiniciar_esperas_para_pruebas(); // tests: forget an earlier terminar_esperas()

// Timer periods of the kit pass through here; tests may shorten them (factor < 1) and the programs never do.
int periodo(int ms);
void fijar_factor_periodos_para_pruebas(double factor);
double factor_periodos_para_pruebas();

} // namespace plataforma
