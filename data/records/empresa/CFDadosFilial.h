/*
 * Holds the data of a branch, the filter by which branches are selected and the list in which they
 * are returned. The branch record is flat, with its texts in fixed arrays, so only the list record
 * carries a pointer and needs a Blocos entry. The class gives named access to a single branch.
 */
#pragma once

#include "base/CFDadosReg.h"
#include "data/records/Blocos.h"

#pragma pack(push, 4)

// A branch: the establishment in whose name coupons are issued.
struct _REG_CF_FILIALPS {
    // A different key from ulPonteiroTalvoFilial below. The filter has a field for each, so a
    // value of one must not be put into the other.
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroTalvoFilial;
    uint32_t ulPonteiroTalvoMunicipio;
    uint32_t ulCodigoMunicipioIBGE;
    uint32_t ulPonteiroTalvoClienteIntegracao;
    uint32_t ulPonteiroClienteIntegracao;  // the customer under which the branch's documents enter the ERP
    // Each of these four keys has a text counterpart among the szCodigoCFOP fields, for the same
    // kind of sale. Change both together.
    uint16_t usPonteiroTalvoCFOPProduto;
    uint16_t usPonteiroTalvoCFOPMercadoria;
    uint16_t usPonteiroTalvoCFOPSubstTributaria;
    uint16_t usPonteiroTalvoCFOPServico;
    char szCodigo[6];
    char szRazaoSocial[150];
    char szIdentificacao[40];
    char szNomeFantasia[80];
    // Holds either number, as cTipoPessoa tells. With punctuation a CNPJ has 18 characters and a
    // CPF 14, so both fit.
    char szCnpjCpf[20];
    char szInscricaoEstadual[20];
    char szInscricaoMunicipal[20];
    char szEndereco[60];
    char szNumero[6];
    char szBairro[40];
    char szComplementoEndereco[40];
    char szCidade[42];
    char szEstado[4];
    // Text, because a CEP may begin with a zero that a number would lose.
    char szCEP[10];
    char szDDD[6];
    char szTelefone[10];
    char szFax[10];
    char szTitular[60];  // the person responsible
    char szEmail[60];
    char szCodigoCFOPProduto[8];     // goods of the branch's own making
    char szCodigoCFOPMercadoria[8];  // goods bought for resale
    char szCodigoCFOPSubstTributaria[8];
    char szCodigoCFOPServico[8];
    uint8_t cTipoPessoa;  // TipoPessoa
    uint8_t cContribuinteIPI;
    uint8_t cOptanteSimples;
    uint8_t cUtilizaNFeZQ;
    uint8_t cIncProgConcessaoCreditosLei415908;  // takes part in the credit programme of law 4.159/08
    uint8_t cExerceComercioAtacadistaVarejista;
    // Room for new fields: 754 bytes are in use, and these 198 make up the 952.
    char cFiller[198];
};
static_assert(sizeof(_REG_CF_FILIALPS) == 952);

// Zero or empty does not restrict. Deleted branches never pass.
struct _REG_CF_FILTRO_FILIALPS {
    // This and the next key are independent restrictions; leave at 0 the one that is not wanted.
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroTalvoFilial;
    char szCodigo[6];  // equal, ignoring case
    uint8_t ucReservado;
    // A filter left all zero does not select every branch, because 0 here means the session user's
    // list. The order of the result changes with this field too, so a caller that takes the first
    // branch may get another one.
    uint8_t cDesconsiderarUsuario;  // 0: the session user's branches, in that list's order; 1: all, in file order
    char cFiller[24];
};
static_assert(sizeof(_REG_CF_FILTRO_FILIALPS) == 40);

struct _REG_CF_LISTA_FILIALPS {
    uint32_t ulQuantidade;
    // Keeps pLista at offset 8. With packing to 4 bytes the pointer would otherwise follow the
    // count directly, at offset 4.
    char cFiller[4];
    _REG_CF_FILIALPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_FILIALPS) == 24);

#pragma pack(pop)

// Takes the description shared by list records, which relies on the member names ulQuantidade and
// pLista; renaming either here would break that.
template <>
struct Blocos<_REG_CF_LISTA_FILIALPS> : BlocosDeLista<_REG_CF_LISTA_FILIALPS> {};

// Built on the plain record base, since a branch has no child blocks.
class CCFDadosFilial : public CCFDadosReg<_REG_CF_FILIALPS> {
public:
    // Numbers and single-byte codes go through CF_CAMPO, character arrays through CF_CAMPO_TEXTO.
    // A new field needs the line that fits its type.
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO(PonteiroTalvoFilial, ulPonteiroTalvoFilial)
    CF_CAMPO(PonteiroTalvoMunicipio, ulPonteiroTalvoMunicipio)
    CF_CAMPO(CodigoMunicipioIBGE, ulCodigoMunicipioIBGE)
    CF_CAMPO(PonteiroTalvoClienteIntegracao, ulPonteiroTalvoClienteIntegracao)
    CF_CAMPO(PonteiroClienteIntegracao, ulPonteiroClienteIntegracao)
    CF_CAMPO(PonteiroTalvoCFOPProduto, usPonteiroTalvoCFOPProduto)
    CF_CAMPO(PonteiroTalvoCFOPMercadoria, usPonteiroTalvoCFOPMercadoria)
    CF_CAMPO(PonteiroTalvoCFOPSubstTributaria, usPonteiroTalvoCFOPSubstTributaria)
    CF_CAMPO(PonteiroTalvoCFOPServico, usPonteiroTalvoCFOPServico)
    CF_CAMPO_TEXTO(Codigo, szCodigo)
    CF_CAMPO_TEXTO(RazaoSocial, szRazaoSocial)
    CF_CAMPO_TEXTO(Identificacao, szIdentificacao)
    CF_CAMPO_TEXTO(NomeFantasia, szNomeFantasia)
    CF_CAMPO_TEXTO(CnpjCpf, szCnpjCpf)
    CF_CAMPO_TEXTO(InscricaoEstadual, szInscricaoEstadual)
    CF_CAMPO_TEXTO(InscricaoMunicipal, szInscricaoMunicipal)
    CF_CAMPO_TEXTO(Endereco, szEndereco)
    CF_CAMPO_TEXTO(Numero, szNumero)
    CF_CAMPO_TEXTO(Bairro, szBairro)
    CF_CAMPO_TEXTO(ComplementoEndereco, szComplementoEndereco)
    CF_CAMPO_TEXTO(Cidade, szCidade)
    CF_CAMPO_TEXTO(Estado, szEstado)
    CF_CAMPO_TEXTO(CEP, szCEP)
    CF_CAMPO_TEXTO(DDD, szDDD)
    CF_CAMPO_TEXTO(Telefone, szTelefone)
    CF_CAMPO_TEXTO(Fax, szFax)
    CF_CAMPO_TEXTO(Titular, szTitular)
    CF_CAMPO_TEXTO(Email, szEmail)
    CF_CAMPO_TEXTO(CodigoCFOPProduto, szCodigoCFOPProduto)
    CF_CAMPO_TEXTO(CodigoCFOPMercadoria, szCodigoCFOPMercadoria)
    CF_CAMPO_TEXTO(CodigoCFOPSubstTributaria, szCodigoCFOPSubstTributaria)
    CF_CAMPO_TEXTO(CodigoCFOPServico, szCodigoCFOPServico)
    CF_CAMPO(TipoPessoa, cTipoPessoa)
    CF_CAMPO(ContribuinteIPI, cContribuinteIPI)
    CF_CAMPO(OptanteSimples, cOptanteSimples)
    CF_CAMPO(UtilizaNFeZQ, cUtilizaNFeZQ)
    CF_CAMPO(IncProgConcessaoCreditosLei415908, cIncProgConcessaoCreditosLei415908)
    CF_CAMPO(ExerceComercioAtacadistaVarejista, cExerceComercioAtacadistaVarejista)
};
