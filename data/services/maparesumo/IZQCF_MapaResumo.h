/*
 * Ties numbers to the methods of the daily-summary server at compile time, each with a Natureza
 * that tells reads, single stores and stores over a list apart.
 */
#pragma once

#include "data/access/Interface.h"
#include "data/services/maparesumo/ServidorMapaResumo.h"

// Writers that take a span of items are EmPassos, while Grava, which stores one summary, is
// Operacao. The number is given explicitly and does not follow the order of the list: 0 stands
// last, after 14.
template <>
struct InterfaceDe<CServidorMapaResumo> {
    using S = CServidorMapaResumo;
    // A constexpr reference can bind only to an object of static storage duration, so
    // kZQCF_MapaResumo cannot become a local or a temporary.
    static constexpr const ClasseHost& classe = kZQCF_MapaResumo;
    // clang-format off
    using Metodos = ListaMetodos<
        Metodo<3, &S::FuncaoGenerica, Natureza::Leitura>,
        Metodo<4, &S::Grava, Natureza::Operacao>,
        Metodo<5, &S::GravaLista, Natureza::EmPassos>,
        Metodo<6, &S::GravaListaSincronizacao, Natureza::EmPassos>,
        Metodo<7, &S::BuscaPonteiros, Natureza::Leitura>,
        Metodo<8, &S::BuscaMapaResumo, Natureza::Leitura>,
        Metodo<9, &S::LePonteiros, Natureza::Leitura>,
        Metodo<10, &S::AtualizaStatusIntegracao, Natureza::EmPassos>,
        Metodo<11, &S::ImprimeMapaResumo, Natureza::Propria>,
        Metodo<12, &S::BuscaNumeroRelatorioMap, Natureza::Leitura>,
        Metodo<13, &S::GravaImpressaoMapaResumo, Natureza::Operacao>,
        Metodo<14, &S::BuscaStatusSincronizacao, Natureza::Leitura>,
        Metodo<0, &S::SetIntegracaoBaseServidor, Natureza::EmPassos>>;
    // clang-format on
};
