#pragma once

#include "data/access/Interface.h"
#include "data/services/relatorios/ServidorRelatorios.h"

template <>
struct InterfaceDe<CServidorRelatorios> {
    using S = CServidorRelatorios;
    static constexpr const ClasseHost& classe = kZQCF_Relatorios;
    // clang-format off
    using Metodos = ListaMetodos<
        Metodo<3, &S::FuncaoGenerica>,
        Metodo<4, &S::RelatorioCuponsEmitidos>,
        Metodo<5, &S::RelatorioMapaResumo>,
        Metodo<6, &S::RelatorioLogCOO>,
        Metodo<7, &S::RelatorioTotalizadores>,
        Metodo<8, &S::RelatorioTrocaOperador>,
        Metodo<9, &S::RelatorioTotalizadoresAliquotas>,
        Metodo<10, &S::RelatorioTotalVendas>,
        Metodo<11, &S::RelatorioTransacoesTEF>,
        Metodo<12, &S::RelatorioPagamentosPorCupom>>;
    // clang-format on
};
