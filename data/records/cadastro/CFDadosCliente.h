/*
 * Lays out a customer as a fixed-size record, together with the filter that selects customers and
 * the list that carries them. The customer record holds its texts inline and has no pointers, so
 * the wire writer can copy a whole array of them in one piece. Only the list refers to a block,
 * and therefore only it has a Blocos description. The class at the end wraps one record and gives
 * its fields named accessors.
 */
#pragma once

#include "base/CFDadosReg.h"
#include "data/records/Blocos.h"

// The unit of the discount suggested for a customer.
namespace TipoDescontoSugerido {
// One byte wide, to match cTipoDescontoSugerido in the record.
enum : uint8_t { Nenhum = 0, Valor = 1, Percentual = 2 };
}

#pragma pack(push, 4)

// A customer.
struct _REG_CF_CLIENTEPS {
    CURRENCY vDescontoSugerido;  // in the unit of cTipoDescontoSugerido
    uint32_t ulPonteiroCliente;
    uint32_t ulPonteiroTalvoCliente;
    uint32_t ulPonteiroTabPrecoProduto;
    uint32_t ulPonteiroTabPrecoServico;
    uint32_t ulNumero;  // of the address
    uint32_t ulCodigoMunicipioIBGE;
    uint32_t ulPonteiroFormaPagamento;
    uint32_t ulPonteiroCondicaoPagamento;
    char szCnpjCpf[20];
    char szCodigo[12];
    char szNome[52];
    char szEndereco[42];
    char szBairro[22];
    char szComplemento[22];
    char szNomeCidade[42];
    char szSiglaEstado[4];
    char szInscricaoEstadual[22];
    char szInscricaoSuframa[10];
    char szCEP[18];
    char szInscricaoMunicipal[22];
    char szCEI[14];
    char szInscricaoEstadualSub[20];  // as tax substitute
    char szFone1[12];
    char szFax[12];
    char szEmail[66];
    uint8_t cBrasil;  // the address is in Brazil
    uint8_t cSemNumero;
    uint8_t cVendaBloqueada;        // a sale needs an authorisation
    uint8_t cTipoPessoa;            // TipoPessoa
    uint8_t cTipoDescontoSugerido;  // TipoDescontoSugerido
    // Takes up the rest of the 560 bytes: 457 are used before it. A new one-byte field placed just
    // before it must shrink it to 102, and then no existing offset moves.
    char cFiller[103];
};
// The size is part of the exchanged form: the reader takes exactly this many bytes for each
// customer.
static_assert(sizeof(_REG_CF_CLIENTEPS) == 560);

// Zero or empty does not restrict. Both positions must hold, but one of the two texts is enough. Deleted customers
// never pass.
struct _REG_CF_FILTRO_CLIENTEPS {
    uint32_t ulPonteiroCliente;
    uint32_t ulPonteiroTalvoCliente;
    char szCnpjCpf[20];  // digits only
    char szCodigo[12];   // equal, ignoring case
    char cFiller[24];
};
static_assert(sizeof(_REG_CF_FILTRO_CLIENTEPS) == 64);

struct _REG_CF_LISTA_CLIENTEPS {
    // Number of records behind pLista; the two must change together, as copying and sending go by
    // this count.
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_CLIENTEPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_CLIENTEPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_LISTA_CLIENTEPS> : BlocosDeLista<_REG_CF_LISTA_CLIENTEPS> {};

class CCFDadosCliente : public CCFDadosReg<_REG_CF_CLIENTEPS> {
public:
    // These lines cover the record's fields except cFiller. The list is kept by hand, so a new
    // field needs its own line to get an accessor.
    CF_CAMPO(DescontoSugerido, vDescontoSugerido)
    CF_CAMPO(PonteiroCliente, ulPonteiroCliente)
    CF_CAMPO(PonteiroTalvoCliente, ulPonteiroTalvoCliente)
    CF_CAMPO(PonteiroTabPrecoProduto, ulPonteiroTabPrecoProduto)
    CF_CAMPO(PonteiroTabPrecoServico, ulPonteiroTabPrecoServico)
    CF_CAMPO(Numero, ulNumero)
    CF_CAMPO(CodigoMunicipioIBGE, ulCodigoMunicipioIBGE)
    CF_CAMPO(PonteiroFormaPagamento, ulPonteiroFormaPagamento)
    CF_CAMPO(PonteiroCondicaoPagamento, ulPonteiroCondicaoPagamento)
    CF_CAMPO_TEXTO(CnpjCpf, szCnpjCpf)
    CF_CAMPO_TEXTO(Codigo, szCodigo)
    CF_CAMPO_TEXTO(Nome, szNome)
    CF_CAMPO_TEXTO(Endereco, szEndereco)
    CF_CAMPO_TEXTO(Bairro, szBairro)
    CF_CAMPO_TEXTO(Complemento, szComplemento)
    CF_CAMPO_TEXTO(NomeCidade, szNomeCidade)
    CF_CAMPO_TEXTO(SiglaEstado, szSiglaEstado)
    CF_CAMPO_TEXTO(InscricaoEstadual, szInscricaoEstadual)
    CF_CAMPO_TEXTO(InscricaoSuframa, szInscricaoSuframa)
    CF_CAMPO_TEXTO(CEP, szCEP)
    CF_CAMPO_TEXTO(InscricaoMunicipal, szInscricaoMunicipal)
    CF_CAMPO_TEXTO(CEI, szCEI)
    CF_CAMPO_TEXTO(InscricaoEstadualSub, szInscricaoEstadualSub)
    CF_CAMPO_TEXTO(Fone1, szFone1)
    CF_CAMPO_TEXTO(Fax, szFax)
    CF_CAMPO_TEXTO(Email, szEmail)
    CF_CAMPO(Brasil, cBrasil)
    CF_CAMPO(SemNumero, cSemNumero)
    CF_CAMPO(VendaBloqueada, cVendaBloqueada)
    CF_CAMPO(TipoPessoa, cTipoPessoa)
    CF_CAMPO(TipoDescontoSugerido, cTipoDescontoSugerido)
};
