#pragma once

#include "erp/records/ObjetoERP.h"

// A branch.
struct REG_DFCF_FILIAL_V08 {
    CURRENCY AliquotaICMS;
    CURRENCY AliquotaISS;
    uint32_t PonteiroFilial;
    uint32_t PonteiroUF;
    uint32_t PonteiroMunicipio;
    uint32_t CodigoMunicipioIBGE;
    uint32_t PonteiroClienteIntegracao;
    uint16_t PonteiroCFOPProduto;
    uint16_t PonteiroCFOPMercadoria;
    uint16_t PonteiroCFOPSubstTributaria;
    uint16_t PonteiroCFOPServico;
    char Codigo[6];
    char RazaoSocial[150];
    char Identificacao[40];
    char NomeFantasia[80];
    char CnpjCpf[20];
    char InscricaoEstadual[20];
    char InscricaoMunicipal[20];
    char Endereco[60];
    char Numero[6];
    char Bairro[40];
    char ComplementoEndereco[40];
    char Cidade[42];
    char Estado[4];
    char CEP[10];
    char DDD[6];
    char Telefone[10];
    char Fax[10];
    char Titular[60];
    char Email[60];
    char CodigoCFOPProduto[8];
    char CodigoCFOPMercadoria[8];
    char CodigoCFOPSubstTributaria[8];
    char CodigoCFOPServico[8];
    uint8_t TipoPessoa;  // 'F' or 'J'
    uint8_t ContribuinteIPI;
    uint8_t OptanteSimples;
    uint8_t UtilizaNFeZQ;
    uint8_t IncProgConcessaoCreditosLei415908;
    uint8_t ExerceComercioAtacadistaVarejista;
    char Reservado[34];
};
static_assert(sizeof(REG_DFCF_FILIAL_V08) == 800);

class CCFDFDadosFilial : public CCFDadosReg<REG_DFCF_FILIAL_V08> {
public:
    DF_CAMPO(AliquotaICMS)
    DF_CAMPO(AliquotaISS)
    DF_CAMPO(PonteiroFilial)
    DF_CAMPO(PonteiroUF)
    DF_CAMPO(PonteiroMunicipio)
    DF_CAMPO(CodigoMunicipioIBGE)
    DF_CAMPO(PonteiroClienteIntegracao)
    DF_CAMPO(PonteiroCFOPProduto)
    DF_CAMPO(PonteiroCFOPMercadoria)
    DF_CAMPO(PonteiroCFOPSubstTributaria)
    DF_CAMPO(PonteiroCFOPServico)
    DF_CAMPO_TEXTO(Codigo)
    DF_CAMPO_TEXTO(RazaoSocial)
    DF_CAMPO_TEXTO(Identificacao)
    DF_CAMPO_TEXTO(NomeFantasia)
    DF_CAMPO_TEXTO(CnpjCpf)
    DF_CAMPO_TEXTO(InscricaoEstadual)
    DF_CAMPO_TEXTO(InscricaoMunicipal)
    DF_CAMPO_TEXTO(Endereco)
    DF_CAMPO_TEXTO(Numero)
    DF_CAMPO_TEXTO(Bairro)
    DF_CAMPO_TEXTO(ComplementoEndereco)
    DF_CAMPO_TEXTO(Cidade)
    DF_CAMPO_TEXTO(Estado)
    DF_CAMPO_TEXTO(CEP)
    DF_CAMPO_TEXTO(DDD)
    DF_CAMPO_TEXTO(Telefone)
    DF_CAMPO_TEXTO(Fax)
    DF_CAMPO_TEXTO(Titular)
    DF_CAMPO_TEXTO(Email)
    DF_CAMPO_TEXTO(CodigoCFOPProduto)
    DF_CAMPO_TEXTO(CodigoCFOPMercadoria)
    DF_CAMPO_TEXTO(CodigoCFOPSubstTributaria)
    DF_CAMPO_TEXTO(CodigoCFOPServico)
    DF_CAMPO(TipoPessoa)
    DF_CAMPO(ContribuinteIPI)
    DF_CAMPO(OptanteSimples)
    DF_CAMPO(UtilizaNFeZQ)
    DF_CAMPO(IncProgConcessaoCreditosLei415908)
    DF_CAMPO(ExerceComercioAtacadistaVarejista)
};
