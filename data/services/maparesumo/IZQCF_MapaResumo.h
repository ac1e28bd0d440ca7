#pragma once

#include "data/access/Interface.h"
#include "data/services/maparesumo/ServidorMapaResumo.h"

template <>
struct InterfaceDe<CServidorMapaResumo> {
    using S = CServidorMapaResumo;
    static constexpr const ClasseHost& classe = kZQCF_MapaResumo;
    // clang-format off
    using Metodos = ListaMetodos<
        Metodo<3, &S::FuncaoGenerica>,
        Metodo<4, &S::Grava>,
        Metodo<5, &S::GravaLista>,
        Metodo<6, &S::GravaListaSincronizacao>,
        Metodo<7, &S::BuscaPonteiros>,
        Metodo<8, &S::BuscaMapaResumo>,
        Metodo<9, &S::LePonteiros>,
        Metodo<10, &S::AtualizaStatusIntegracao>,
        Metodo<11, &S::ImprimeMapaResumo>,
        Metodo<12, &S::BuscaNumeroRelatorioMap>,
        Metodo<13, &S::GravaImpressaoMapaResumo>,
        Metodo<14, &S::BuscaStatusSincronizacao>>;
    // clang-format on
};
