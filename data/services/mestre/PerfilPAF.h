#pragma once

#include <string_view>

struct REG_CF_MESTRE_FILIAL;

// Gives a branch its state, the profile of PAF-ECF requirements that the state has adopted, and that profile's options.
void InicializaPerfilPAF(std::string_view estado, REG_CF_MESTRE_FILIAL& reg);
