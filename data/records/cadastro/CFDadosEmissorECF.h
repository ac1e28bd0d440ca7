#pragma once

#include "data/records/CFDadosComBlocos.h"
#include "data/records/cadastro/CFDadosEmissorECFAliquota.h"
#include "data/records/cadastro/ModuloTEF.h"

#pragma pack(push, 4)

// The register of a fiscal printer. SB is its basic software.
struct _REG_CF_EMISSOR_ECFPS {
    uint32_t ulPonteiroECF;
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroTalvoECF;
    uint32_t ulPonteiroTalvoFilial;
    uint32_t ulQuantAliquotas;
    uint32_t ulPonteiroTalvoCFOPComercialForaEstado;
    uint32_t ulPonteiroTalvoCFOPComercialNoEstado;
    uint32_t ulDataSB;
    uint32_t ulHoraSB;
    uint32_t ulCNIEE;  // national code of its brand, model and version
    uint16_t usNroCaixa;
    uint8_t ucMFAdicional;  // letter of the additional fiscal memory; 0: none
    char szCodigo[10];
    char szMarca[30];
    char szModelo[22];
    char szNumeroSerial[30];  // scrambled when cNrSerieCriptografado is set
    char szCodigoCFOPProduto[8];
    char szCodigoCFOPMercadoria[8];
    char szCodigoCFOPSubstTributaria[8];
    char szCodigoCFOPServico[8];
    char szCodigoCFOPCombustLubrif[8];
    char szVersaoSB[12];
    char szTipo[8];
    uint8_t cImpressoraTermica;
    uint8_t cNrSerieCriptografado;
    uint8_t cBuscaInfTrocaOperador;
    uint8_t cAbreGaveta;  // a cash drawer is attached
    uint8_t cAtuMovReplicado;
    uint8_t cFlagsTEF;  // the ModuloTEF bits enabled for it
    char cFiller[63];
    _REG_CF_EMISSOR_ECF_ALIQUOTAPS* pAliquota;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_EMISSOR_ECFPS) == 280);

// What the connected device says of itself; it refreshes the register that has the same serial number.
struct _REG_CF_INFO_EMISSOR_ECFPS {
    uint32_t ulDataSB;
    uint32_t ulHoraSB;
    uint16_t usNroCaixa;
    char szMarca[30];
    char szModelo[22];
    char szNumeroSerial[30];  // in the form that the register holds
    char szVersaoSB[12];
    char szTipo[8];
    uint8_t ucMFAdicional;
    char cFiller[31];
};
static_assert(sizeof(_REG_CF_INFO_EMISSOR_ECFPS) == 144);

// Zero or empty does not restrict; texts are compared ignoring case. Deleted printers never pass.
struct _REG_CF_FILTRO_EMISSOR_ECFPS {
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroECF;
    uint32_t ulPonteiroTalvoECF;
    char szCodigo[10];
    char szNumeroSerial[30];
    uint8_t ucReservado;
    char cFiler[27];  // a first byte other than 0 lets printers of every branch pass, not only the user's
};
static_assert(sizeof(_REG_CF_FILTRO_EMISSOR_ECFPS) == 80);

struct _REG_CF_LISTA_EMISSOR_ECFPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_EMISSOR_ECFPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_EMISSOR_ECFPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_EMISSOR_ECFPS> {
    using R = _REG_CF_EMISSOR_ECFPS;
    static constexpr std::tuple lista{Filhos{&R::ulQuantAliquotas, &R::pAliquota}};
};

template <>
struct Blocos<_REG_CF_LISTA_EMISSOR_ECFPS> : BlocosDeLista<_REG_CF_LISTA_EMISSOR_ECFPS> {};

class CCFDadosEmissorECF : public CCFDadosComBlocos<CCFDadosEmissorECF, _REG_CF_EMISSOR_ECFPS> {
public:
    CF_OBJETO(CCFDadosEmissorECF)
    CF_CAMPO(PonteiroECF, ulPonteiroECF)
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO(PonteiroTalvoECF, ulPonteiroTalvoECF)
    CF_CAMPO(PonteiroTalvoFilial, ulPonteiroTalvoFilial)
    CF_CAMPO(PonteiroTalvoCFOPComercialForaEstado, ulPonteiroTalvoCFOPComercialForaEstado)
    CF_CAMPO(PonteiroTalvoCFOPComercialNoEstado, ulPonteiroTalvoCFOPComercialNoEstado)
    CF_CAMPO(DataSB, ulDataSB)
    CF_CAMPO(HoraSB, ulHoraSB)
    CF_CAMPO(CNIEE, ulCNIEE)
    CF_CAMPO(NroCaixa, usNroCaixa)
    CF_CAMPO(MFAdicional, ucMFAdicional)
    CF_CAMPO_TEXTO(Codigo, szCodigo)
    CF_CAMPO_TEXTO(Marca, szMarca)
    CF_CAMPO_TEXTO(Modelo, szModelo)
    CF_CAMPO_TEXTO(NumeroSerial, szNumeroSerial)
    CF_CAMPO_TEXTO(VersaoSB, szVersaoSB)
    CF_CAMPO_TEXTO(Tipo, szTipo)
    CF_CAMPO(ImpressoraTermica, cImpressoraTermica)
    CF_CAMPO(NrSerieCriptografado, cNrSerieCriptografado)
    CF_CAMPO(BuscaInfTrocaOperador, cBuscaInfTrocaOperador)
    CF_CAMPO(AbreGaveta, cAbreGaveta)
    CF_CAMPO(AtuMovReplicado, cAtuMovReplicado)
    CF_CAMPO(FlagsTEF, cFlagsTEF)
    CF_LISTA(Aliquota, CCFDadosEmissorECFAliquota)

    static constexpr std::tuple membros{Membro{&Dados::m_Aliquota, &Registro::pAliquota}};
};
