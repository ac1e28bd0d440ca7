/*
 * Binds the numbers 3 to 12 to the methods of CServidorRelatorios by specializing InterfaceDe, so
 * that the service's interface is described in one table of types.
 */
#pragma once

#include "data/access/Interface.h"
#include "data/services/relatorios/ServidorRelatorios.h"

// Each entry pairs a number with a member and declares it a read; two entries with the same number
// would be ambiguous.
template <>
struct InterfaceDe<CServidorRelatorios> {
    using S = CServidorRelatorios;
    static constexpr const ClasseHost& classe = kZQCF_Relatorios;
    // clang-format off
    using Metodos = ListaMetodos<
        Metodo<3, &S::FuncaoGenerica, Natureza::Leitura>,
        Metodo<4, &S::RelatorioCuponsEmitidos, Natureza::Leitura>,
        Metodo<5, &S::RelatorioMapaResumo, Natureza::Leitura>,
        Metodo<6, &S::RelatorioLogCOO, Natureza::Leitura>,
        Metodo<7, &S::RelatorioTotalizadores, Natureza::Leitura>,
        Metodo<8, &S::RelatorioTrocaOperador, Natureza::Leitura>,
        Metodo<9, &S::RelatorioTotalizadoresAliquotas, Natureza::Leitura>,
        Metodo<10, &S::RelatorioTotalVendas, Natureza::Leitura>,
        Metodo<11, &S::RelatorioTransacoesTEF, Natureza::Leitura>,
        Metodo<12, &S::RelatorioPagamentosPorCupom, Natureza::Leitura>>;
    // clang-format on
};
