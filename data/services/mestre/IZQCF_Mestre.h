#pragma once

#include "data/access/Interface.h"
#include "data/services/mestre/ServidorMestre.h"

template <>
struct InterfaceDe<CServidorMestre> {
    using S = CServidorMestre;
    static constexpr const ClasseHost& classe = kZQCF_Mestre;
    // clang-format off
    using Metodos = ListaMetodos<
        Metodo<3, &S::LeVersao, Natureza::Leitura, kComVersao>,
        Metodo<4, &S::FazConversao, Natureza::Propria>,
        Metodo<5, &S::GravaMestre, Natureza::Operacao>,
        Metodo<6, &S::LeMestre, Natureza::Leitura>,
        Metodo<7, &S::GravaMestreAuxiliar, Natureza::Operacao>,
        Metodo<8, &S::LeMestreAuxiliar, Natureza::Leitura>,
        Metodo<9, &S::GravaMestreFilial, Natureza::Operacao>,
        Metodo<10, &S::LeMestreFilial, Natureza::Leitura>,
        Metodo<11, &S::GetMestre, Natureza::Leitura>,
        Metodo<12, &S::AtualizaDataSincronizacao, Natureza::Operacao>,
        Metodo<13, &S::BuscaMonitoramentoSincronizacao, Natureza::Leitura>,
        Metodo<14, &S::LeCredenciamentoPAF, Natureza::Leitura>,
        Metodo<15, &S::LeCRZEnvioFisco, Natureza::Leitura>,
        Metodo<16, &S::AtualizaCRZEnvioFisco, Natureza::Operacao>,
        Metodo<17, &S::BuscaImpressoras, Natureza::Leitura>,
        Metodo<18, &S::GravaTrocaOperador, Natureza::Operacao>,
        Metodo<19, &S::LePonteirosTrocaOperador, Natureza::Leitura>,
        Metodo<20, &S::BuscaPonteirosTrocaOperador, Natureza::Leitura>,
        Metodo<21, &S::BuscaTrocaOperador, Natureza::Leitura>,
        Metodo<22, &S::GravaListaTrocaOperador, Natureza::EmPassos>,
        Metodo<23, &S::GravaDataAtualizacoes, Natureza::Operacao>,
        Metodo<24, &S::LeControleECF, Natureza::Leitura>,
        Metodo<25, &S::GravaControleECF, Natureza::Operacao>,
        Metodo<26, &S::GravaListaControleECF, Natureza::EmPassos>,
        Metodo<27, &S::BuscaLogCOO, Natureza::Leitura>,
        Metodo<28, &S::GravaAtalhos, Natureza::Operacao>,
        Metodo<29, &S::BuscaAtalhos, Natureza::Leitura>,
        Metodo<30, &S::GravaExportacao, Natureza::Operacao>,
        Metodo<31, &S::BuscaPonteirosExportacao, Natureza::Leitura>,
        Metodo<32, &S::BuscaExportacao, Natureza::Leitura>,
        Metodo<33, &S::LePonteirosExportacao, Natureza::Leitura>,
        Metodo<34, &S::ExcluirExportacao, Natureza::Operacao>,
        Metodo<35, &S::LeVersaoSistema, Natureza::Leitura>,
        Metodo<36, &S::BuscaListaArquivos, Natureza::Leitura>,
        Metodo<37, &S::BuscaListaArquivosRDZFISCO, Natureza::Leitura>,
        Metodo<38, &S::CFFileTransfer_Write, Natureza::Propria>,
        Metodo<39, &S::CFFileTransfer_Read, Natureza::Leitura>,
        Metodo<40, &S::CFFileTransfer_Delete, Natureza::Propria>,
        Metodo<41, &S::ExecutaCheck, Natureza::Leitura>,
        Metodo<42, &S::ExecutaAtualizaInfoFiscal, Natureza::Propria>,
        Metodo<43, &S::GravaParametrosIntegracaoZafirela, Natureza::Operacao>,
        Metodo<44, &S::LeParametrosIntegracaoZafirela, Natureza::Leitura>,
        Metodo<45, &S::FuncaoGenerica, Natureza::Leitura>,
        Metodo<0, &S::SetIntegracaoBaseServidor, Natureza::EmPassos>,
        Metodo<0, &S::SetIntegracaoBaseServidorTrocaOperador, Natureza::EmPassos>>;
    // clang-format on
};
