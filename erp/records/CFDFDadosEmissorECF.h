#pragma once

#include "erp/records/ObjetoERP.h"

struct REG_DFCF_EMISSOR_ECF_ALIQUOTA_V08 {
    CURRENCY Aliquota;
    char CodigoAliquota[6];
    uint8_t TipoAliquota;
    char Reservado[1];
};
static_assert(sizeof(REG_DFCF_EMISSOR_ECF_ALIQUOTA_V08) == 16);

class CCFDFDadosEmissorECFAliquota : public CCFDadosReg<REG_DFCF_EMISSOR_ECF_ALIQUOTA_V08> {
public:
    DF_CAMPO(Aliquota)
    DF_CAMPO_TEXTO(CodigoAliquota)
    DF_CAMPO(TipoAliquota)
};

// A fiscal printer with the rates programmed in it.
struct REG_DFCF_EMISSOR_ECF_V08 {
    uint32_t PonteiroECF;
    uint32_t PonteiroFilial;
    uint32_t QuantAliquotas;
    uint32_t PonteiroCFOPComercialForaEstado;
    uint32_t PonteiroCFOPComercialNoEstado;
    uint32_t CNIEE;  // the model's national code
    uint16_t NroCaixa;
    char Codigo[10];
    char Marca[30];
    char Modelo[22];
    char NumeroSerial[30];
    uint8_t ImpressoraTermica;
    uint8_t NrSerieCriptografado;
    uint8_t BuscaInfTrocaOperador;
    uint8_t AbreGaveta;
    uint8_t AtuMovReplicado;
    uint8_t FlagsTEF;
    char Reservado[20];
    REG_DFCF_EMISSOR_ECF_ALIQUOTA_V08* ListaAliquota;
};
static_assert(sizeof(REG_DFCF_EMISSOR_ECF_V08) == 152);

template <>
struct Blocos<REG_DFCF_EMISSOR_ECF_V08> {
    using R = REG_DFCF_EMISSOR_ECF_V08;
    static constexpr std::tuple lista{Filhos{&R::QuantAliquotas, &R::ListaAliquota}};
};

class CCFDFDadosEmissorECF : public CCFDadosComBlocos<CCFDFDadosEmissorECF, REG_DFCF_EMISSOR_ECF_V08> {
public:
    CF_OBJETO(CCFDFDadosEmissorECF)
    DF_CAMPO(PonteiroECF)
    DF_CAMPO(PonteiroFilial)
    DF_CAMPO(PonteiroCFOPComercialForaEstado)
    DF_CAMPO(PonteiroCFOPComercialNoEstado)
    DF_CAMPO(CNIEE)
    DF_CAMPO(NroCaixa)
    DF_CAMPO_TEXTO(Codigo)
    DF_CAMPO_TEXTO(Marca)
    DF_CAMPO_TEXTO(Modelo)
    DF_CAMPO_TEXTO(NumeroSerial)
    DF_CAMPO(ImpressoraTermica)
    DF_CAMPO(NrSerieCriptografado)
    DF_CAMPO(BuscaInfTrocaOperador)
    DF_CAMPO(AbreGaveta)
    DF_CAMPO(AtuMovReplicado)
    DF_CAMPO(FlagsTEF)
    CF_LISTA(Aliquota, CCFDFDadosEmissorECFAliquota)

    static constexpr std::tuple membros{Membro{&Dados::m_Aliquota, &Registro::ListaAliquota}};
};
