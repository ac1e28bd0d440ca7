/*
 * Binds the coupon service's methods to numbers and to the nature of each call, as a table of
 * types that is fixed at compile time and holds no state.
 */
#pragma once

#include "data/access/Interface.h"
#include "data/services/cupom/ServidorCupomFiscal.h"

// Numbers 3 to 22 each name one method, while the last three entries share 0, which therefore
// cannot single one out. Keep the nature in line with what a method leaves behind on failure:
// GravaLista closes one operation per coupon, so if the third fails the first two stay stored, and
// Grava can report an error for a coupon that it kept.
template <>
struct InterfaceDe<CServidorCupomFiscal> {
    using S = CServidorCupomFiscal;
    // A reference to the one descriptor defined elsewhere, not a copy.
    static constexpr const ClasseHost& classe = kZQCF_CupomFiscal;
    // clang-format off
    using Metodos = ListaMetodos<
        Metodo<3, &S::BuscaPonteiros, Natureza::Leitura>,
        Metodo<4, &S::BuscaCupomFiscal, Natureza::Leitura>,
        Metodo<5, &S::LePonteiros, Natureza::Leitura>,
        Metodo<6, &S::LeUltimoCupomFiscalEmitido, Natureza::Leitura>,
        Metodo<7, &S::Grava, Natureza::EmPassos>,
        Metodo<8, &S::GravaLista, Natureza::EmPassos>,
        Metodo<9, &S::GravarDadosNotaFiscal, Natureza::Operacao>,
        Metodo<10, &S::Remove, Natureza::Operacao>,
        Metodo<11, &S::AcumulaMovimentoCaixa, Natureza::Operacao>,
        Metodo<12, &S::BuscaListaMovimentoCaixa, Natureza::Leitura>,
        Metodo<13, &S::GravaListaMovimentoCaixa, Natureza::EmPassos>,
        Metodo<14, &S::BuscaListaValorFormaPagamento, Natureza::Leitura>,
        Metodo<15, &S::BuscaListaChequeRecebido, Natureza::Leitura>,
        Metodo<16, &S::GravaListaRetiradaCheque, Natureza::EmPassos>,
        Metodo<17, &S::GravaIntegracaoNotaFiscal, Natureza::Operacao>,
        Metodo<18, &S::GravaIntegracaoNFCe, Natureza::Operacao>,
        Metodo<19, &S::AtualizaStatusIntegracao, Natureza::EmPassos>,
        Metodo<20, &S::DesfazIntegracaoNotaFiscal, Natureza::Operacao>,
        Metodo<21, &S::GravaIntegradoIntranetZafirela, Natureza::Operacao>,
        Metodo<22, &S::FuncaoGenerica, Natureza::Propria>,
        Metodo<0, &S::SetIntegracaoBaseServidor, Natureza::EmPassos>,
        Metodo<0, &S::SetIntegracaoBaseServidorMovimentoCaixa, Natureza::EmPassos>,
        Metodo<0, &S::SetIntegracaoBaseServidorCheque, Natureza::EmPassos>>;
    // clang-format on
};
