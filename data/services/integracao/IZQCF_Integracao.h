/*
 * Describes CServidorIntegracao to the interface layer: a specialisation of InterfaceDe gives its
 * host class and lists the methods it offers, each under a number and with a Natureza. The numbers
 * run from 3 to 17 without gaps or repeats.
 */
#pragma once

#include "data/access/Interface.h"
#include "data/services/integracao/ServidorIntegracao.h"

// FuncaoGenerica and LeRegistroIntegracao are marked as Leitura and the others as Propria, so a
// new entry needs that choice as well as a free number.
template <>
struct InterfaceDe<CServidorIntegracao> {
    using S = CServidorIntegracao;
    static constexpr const ClasseHost& classe = kZQCF_Integracao;
    // clang-format off
    using Metodos = ListaMetodos<
        Metodo<3, &S::FuncaoGenerica, Natureza::Leitura>,
        Metodo<4, &S::GeraNotaFiscal, Natureza::Propria>,
        Metodo<5, &S::GeraNFCe, Natureza::Propria>,
        Metodo<6, &S::GeraIntegracaoPVDAV, Natureza::Propria>,
        Metodo<7, &S::GeraIntegracaoMapaResumo, Natureza::Propria>,
        Metodo<8, &S::GeraIntegracaoCupomFiscal, Natureza::Propria>,
        Metodo<9, &S::LeRegistroIntegracao, Natureza::Leitura>,
        Metodo<10, &S::GerarArquivoConvenio5795, Natureza::Propria>,
        Metodo<11, &S::GerarArquivoCotepe0908, Natureza::Propria>,
        Metodo<12, &S::GerarArquivoXMLReducaoZ, Natureza::Propria>,
        Metodo<13, &S::GerarArquivoXMLEstoque, Natureza::Propria>,
        Metodo<14, &S::AssinarArquivosXMLReducaoZ, Natureza::Propria>,
        Metodo<15, &S::EnviarArquivosXMLReducaoZ, Natureza::Propria>,
        Metodo<16, &S::EnviarArquivosXMLEstoque, Natureza::Propria>,
        Metodo<17, &S::GeraIntegracaoMultipla, Natureza::Propria>>;
    // clang-format on
};
