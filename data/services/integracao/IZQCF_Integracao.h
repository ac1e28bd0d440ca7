#pragma once

#include "data/access/Interface.h"
#include "data/services/integracao/ServidorIntegracao.h"

template <>
struct InterfaceDe<CServidorIntegracao> {
    using S = CServidorIntegracao;
    static constexpr const ClasseHost& classe = kZQCF_Integracao;
    // clang-format off
    using Metodos = ListaMetodos<
        Metodo<3, &S::FuncaoGenerica>,
        Metodo<4, &S::GeraNotaFiscal>,
        Metodo<5, &S::GeraNFCe>,
        Metodo<6, &S::GeraIntegracaoPVDAV>,
        Metodo<7, &S::GeraIntegracaoMapaResumo>,
        Metodo<8, &S::GeraIntegracaoCupomFiscal>,
        Metodo<9, &S::LeRegistroIntegracao>,
        Metodo<10, &S::GerarArquivoConvenio5795>,
        Metodo<11, &S::GerarArquivoCotepe0908>,
        Metodo<12, &S::GerarArquivoXMLReducaoZ>,
        Metodo<13, &S::GerarArquivoXMLEstoque>,
        Metodo<14, &S::AssinarArquivosXMLReducaoZ>,
        Metodo<15, &S::EnviarArquivosXMLReducaoZ>,
        Metodo<16, &S::EnviarArquivosXMLEstoque>,
        Metodo<17, &S::GeraIntegracaoMultipla>>;
    // clang-format on
};
