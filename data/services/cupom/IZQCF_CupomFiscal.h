#pragma once

#include "data/access/Interface.h"
#include "data/services/cupom/ServidorCupomFiscal.h"

template <>
struct InterfaceDe<CServidorCupomFiscal> {
    using S = CServidorCupomFiscal;
    static constexpr const ClasseHost& classe = kZQCF_CupomFiscal;
    // clang-format off
    using Metodos = ListaMetodos<
        Metodo<3, &S::BuscaPonteiros>,
        Metodo<4, &S::BuscaCupomFiscal>,
        Metodo<5, &S::LePonteiros>,
        Metodo<6, &S::LeUltimoCupomFiscalEmitido>,
        Metodo<7, &S::Grava>,
        Metodo<8, &S::GravaLista>,
        Metodo<9, &S::GravarDadosNotaFiscal>,
        Metodo<10, &S::Remove>,
        Metodo<11, &S::AcumulaMovimentoCaixa>,
        Metodo<12, &S::BuscaListaMovimentoCaixa>,
        Metodo<13, &S::GravaListaMovimentoCaixa>,
        Metodo<14, &S::BuscaListaValorFormaPagamento>,
        Metodo<15, &S::BuscaListaChequeRecebido>,
        Metodo<16, &S::GravaListaRetiradaCheque>,
        Metodo<17, &S::GravaIntegracaoNotaFiscal>,
        Metodo<18, &S::GravaIntegracaoNFCe>,
        Metodo<19, &S::AtualizaStatusIntegracao>,
        Metodo<20, &S::DesfazIntegracaoNotaFiscal>,
        Metodo<21, &S::GravaIntegradoIntranetZafirela>,
        Metodo<22, &S::FuncaoGenerica>>;
    // clang-format on
};
