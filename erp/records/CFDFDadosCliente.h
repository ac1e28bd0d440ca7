#pragma once

#include "erp/records/ObjetoERP.h"

// A customer, or a supplier.
struct REG_DFCF_CLIENTE_V08 {
    CURRENCY DescontoSugerido;  // positive: an amount; negative: a percentage
    uint32_t PonteiroCliente;
    uint32_t PonteiroTabPrecoProduto;
    uint32_t PonteiroTabPrecoServico;
    uint32_t PonteiroMunicipio;
    uint32_t Numero;
    uint32_t CodigoMunicipioIBGE;
    uint32_t PonteiroFormaPagamento;
    uint32_t PonteiroCondicaoPagamento;
    char CnpjCpf[20];
    char CodigoProprio[12];
    char Nome[52];
    char Endereco[42];
    char Bairro[22];
    char Complemento[22];
    char NomeCidade[42];
    char SiglaEstado[4];
    char InscricaoEstadual[22];
    char InscricaoSuframa[10];
    char CEP[18];
    char InscricaoMunicipal[22];
    char CEI[14];
    char InscricaoEstadualSub[20];
    char Fone1[12];
    char Fax[12];
    char Email[66];
    uint8_t Brasil;
    uint8_t SemNumero;
    uint8_t VendaBloqueada;
    uint8_t TipoPessoa;  // 'F' or 'J'
    char Reservado[32];
};
static_assert(sizeof(REG_DFCF_CLIENTE_V08) == 488);

class CCFDFDadosCliente : public CCFDadosReg<REG_DFCF_CLIENTE_V08> {
public:
    DF_CAMPO(DescontoSugerido)
    DF_CAMPO(PonteiroCliente)
    DF_CAMPO(PonteiroTabPrecoProduto)
    DF_CAMPO(PonteiroTabPrecoServico)
    DF_CAMPO(PonteiroMunicipio)
    DF_CAMPO(Numero)
    DF_CAMPO(CodigoMunicipioIBGE)
    DF_CAMPO(PonteiroFormaPagamento)
    DF_CAMPO(PonteiroCondicaoPagamento)
    DF_CAMPO_TEXTO(CnpjCpf)
    DF_CAMPO_TEXTO(CodigoProprio)
    DF_CAMPO_TEXTO(Nome)
    DF_CAMPO_TEXTO(Endereco)
    DF_CAMPO_TEXTO(Bairro)
    DF_CAMPO_TEXTO(Complemento)
    DF_CAMPO_TEXTO(NomeCidade)
    DF_CAMPO_TEXTO(SiglaEstado)
    DF_CAMPO_TEXTO(InscricaoEstadual)
    DF_CAMPO_TEXTO(InscricaoSuframa)
    DF_CAMPO_TEXTO(CEP)
    DF_CAMPO_TEXTO(InscricaoMunicipal)
    DF_CAMPO_TEXTO(CEI)
    DF_CAMPO_TEXTO(InscricaoEstadualSub)
    DF_CAMPO_TEXTO(Fone1)
    DF_CAMPO_TEXTO(Fax)
    DF_CAMPO_TEXTO(Email)
    DF_CAMPO(Brasil)
    DF_CAMPO(SemNumero)
    DF_CAMPO(VendaBloqueada)
    DF_CAMPO(TipoPessoa)
};
