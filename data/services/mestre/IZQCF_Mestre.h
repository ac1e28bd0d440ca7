#pragma once

#include "data/access/Interface.h"
#include "data/services/mestre/ServidorMestre.h"

template <>
struct InterfaceDe<CServidorMestre> {
    using S = CServidorMestre;
    static constexpr const ClasseHost& classe = kZQCF_Mestre;
    // clang-format off
    using Metodos = ListaMetodos<
        Metodo<3, &S::LeVersao, kComVersao>,
        Metodo<4, &S::FazConversao>,
        Metodo<5, &S::GravaMestre>,
        Metodo<6, &S::LeMestre>,
        Metodo<7, &S::GravaMestreAuxiliar>,
        Metodo<8, &S::LeMestreAuxiliar>,
        Metodo<9, &S::GravaMestreFilial>,
        Metodo<10, &S::LeMestreFilial>,
        Metodo<11, &S::GetMestre>,
        Metodo<12, &S::AtualizaDataSincronizacao>,
        Metodo<13, &S::BuscaMonitoramentoSincronizacao>,
        Metodo<14, &S::LeCredenciamentoPAF>,
        Metodo<15, &S::LeCRZEnvioFisco>,
        Metodo<16, &S::AtualizaCRZEnvioFisco>,
        Metodo<17, &S::BuscaImpressoras>,
        Metodo<18, &S::GravaTrocaOperador>,
        Metodo<19, &S::LePonteirosTrocaOperador>,
        Metodo<20, &S::BuscaPonteirosTrocaOperador>,
        Metodo<21, &S::BuscaTrocaOperador>,
        Metodo<22, &S::GravaListaTrocaOperador>,
        Metodo<23, &S::GravaDataAtualizacoes>,
        Metodo<24, &S::LeControleECF>,
        Metodo<25, &S::GravaControleECF>,
        Metodo<26, &S::GravaListaControleECF>,
        Metodo<27, &S::BuscaLogCOO>,
        Metodo<28, &S::GravaAtalhos>,
        Metodo<29, &S::BuscaAtalhos>,
        Metodo<30, &S::GravaExportacao>,
        Metodo<31, &S::BuscaPonteirosExportacao>,
        Metodo<32, &S::BuscaExportacao>,
        Metodo<33, &S::LePonteirosExportacao>,
        Metodo<34, &S::ExcluirExportacao>,
        Metodo<35, &S::LeVersaoSistema>,
        Metodo<36, &S::BuscaListaArquivos>,
        Metodo<37, &S::BuscaListaArquivosRDZFISCO>,
        Metodo<38, &S::CFFileTransfer_Write>,
        Metodo<39, &S::CFFileTransfer_Read>,
        Metodo<40, &S::CFFileTransfer_Delete>,
        Metodo<41, &S::ExecutaCheck>,
        Metodo<42, &S::ExecutaAtualizaInfoFiscal>,
        Metodo<43, &S::GravaParametrosIntegracaoZafirela>,
        Metodo<44, &S::LeParametrosIntegracaoZafirela>,
        Metodo<45, &S::FuncaoGenerica>>;
    // clang-format on
};
