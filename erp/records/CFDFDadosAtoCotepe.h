#pragma once

#include "erp/records/ObjetoERP.h"

struct REG_DFCF_CONTABILISTA_V08 {
    uint32_t CodigoMunicipioIBGE;
    char Nome[60];
    char CPF[16];
    char CNPJ[20];
    char CRC[16];
    char CEP[10];
    char Endereco[60];
    char NumeroEndereco[6];
    char ComplementoEndereco[40];
    char Bairro[40];
    char NomeCidade[42];
    char UF[4];
    char Telefone[10];
    char Fax[10];
    char Email[60];
    char Reservado[18];
};
static_assert(sizeof(REG_DFCF_CONTABILISTA_V08) == 416);

class CCFDFDadosContabilista : public CCFDadosReg<REG_DFCF_CONTABILISTA_V08> {
public:
    DF_CAMPO(CodigoMunicipioIBGE)
    DF_CAMPO_TEXTO(Nome)
    DF_CAMPO_TEXTO(CPF)
    DF_CAMPO_TEXTO(CNPJ)
    DF_CAMPO_TEXTO(CRC)
    DF_CAMPO_TEXTO(CEP)
    DF_CAMPO_TEXTO(Endereco)
    DF_CAMPO_TEXTO(NumeroEndereco)
    DF_CAMPO_TEXTO(ComplementoEndereco)
    DF_CAMPO_TEXTO(Bairro)
    DF_CAMPO_TEXTO(NomeCidade)
    DF_CAMPO_TEXTO(UF)
    DF_CAMPO_TEXTO(Telefone)
    DF_CAMPO_TEXTO(Fax)
    DF_CAMPO_TEXTO(Email)
};

// A state in which the company is a substitute taxpayer.
struct REG_DFCF_CONTRIBUINTE_SUBSTITUTO_V08 {
    uint32_t DataInclusaoAlteracao;
    char UF[4];
    char InscricaoEstadual[22];
    char Reservado[10];
};
static_assert(sizeof(REG_DFCF_CONTRIBUINTE_SUBSTITUTO_V08) == 40);

class CCFDFDadosContribuinteSubstituto : public CCFDadosReg<REG_DFCF_CONTRIBUINTE_SUBSTITUTO_V08> {
public:
    DF_CAMPO(DataInclusaoAlteracao)
    DF_CAMPO_TEXTO(UF)
    DF_CAMPO_TEXTO(InscricaoEstadual)
};

// What the tax bookkeeping files need to know about a branch.
struct REG_DFCF_DADOS_ATO_COTEPE_V08 {
    uint32_t QuantidadeContribuinte;
    uint8_t QuantidadeContabilista;
    char NomeFantasia[80];
    char InscricaoSuframa[10];
    char CodigoICMS[6];
    char CodigoISSQN[6];
    char Reservado[5];
    REG_DFCF_CONTABILISTA_V08* ListaContabilista;
    REG_DFCF_CONTRIBUINTE_SUBSTITUTO_V08* ListaContribuinte;
};
static_assert(sizeof(REG_DFCF_DADOS_ATO_COTEPE_V08) == 128);

template <>
struct Blocos<REG_DFCF_DADOS_ATO_COTEPE_V08> {
    using R = REG_DFCF_DADOS_ATO_COTEPE_V08;
    static constexpr std::tuple lista{Filhos{&R::QuantidadeContabilista, &R::ListaContabilista},
                                      Filhos{&R::QuantidadeContribuinte, &R::ListaContribuinte}};
};

class CCFDFDadosAtoCotepe : public CCFDadosComBlocos<CCFDFDadosAtoCotepe, REG_DFCF_DADOS_ATO_COTEPE_V08> {
public:
    CF_OBJETO(CCFDFDadosAtoCotepe)
    DF_CAMPO_TEXTO(NomeFantasia)
    DF_CAMPO_TEXTO(InscricaoSuframa)
    DF_CAMPO_TEXTO(CodigoICMS)
    DF_CAMPO_TEXTO(CodigoISSQN)
    CF_LISTA(Contabilista, CCFDFDadosContabilista)
    CF_LISTA(Contribuinte, CCFDFDadosContribuinteSubstituto)

    static constexpr std::tuple membros{Membro{&Dados::m_Contabilista, &Registro::ListaContabilista},
                                        Membro{&Dados::m_Contribuinte, &Registro::ListaContribuinte}};
};
