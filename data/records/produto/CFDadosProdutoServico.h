#pragma once

#include "data/records/CFDadosComBlocos.h"
#include "data/records/mestre/CFDadosConfiguracoes.h"
#include "data/records/produto/CFDadosProdutoServicoCodigo.h"
#include "data/records/produto/CFDadosProdutoServicoComposicao.h"
#include "data/records/produto/CFDadosProdutoServicoICMS.h"
#include "data/records/produto/CFDadosProdutoServicoIPI.h"
#include "data/records/produto/CFDadosProdutoServicoISS.h"
#include "data/records/produto/CFDadosProdutoServicoInfoExtra.h"
#include "data/records/produto/CFDadosProdutoServicoInfoFiscal.h"
#include "data/records/produto/CFDadosProdutoServicoPisCofins.h"

// The order of a product search's result; any other value is the order of the file.
namespace OrdenacaoProduto {
enum : uint8_t { Arquivo = 0, Nome = 1, Classificacao = 2 };
}

#pragma pack(push, 4)

// One sellable variant of a product or service. A product with a grade (size, colour: up to three dimensions) has one
// variant for each combination; its name and ERP code are the base product's followed by the grade's.
struct _REG_CF_PRODUTO_SERVICOPS {
    CURRENCY vValorUnitario;
    CURRENCY vDescontoSugerido;              // percent of the unit price
    uint32_t ulPonteiroProdutoServicoChave;  // the variant: what items, prices and kits point to
    uint32_t ulPonteiroProdutoServico;       // the base product, shared by its variants
    uint32_t ulPonteiroUnidadeMedida;
    uint32_t ulQtdAliquotasICMS;
    uint32_t ulQtdAliquotasISS;
    uint32_t ulQtdAliquotasIPI;
    uint32_t ulQtdAliquotasPIS;
    uint32_t ulQtdAliquotasCOFINS;
    uint32_t ulQtdComposicao;
    uint32_t ulQtdInfoFiscal;
    uint32_t ulCodigoServicoLei116;  // item of the federal list of services
    uint32_t ulPonteiroTalvoClassificacao;
    uint32_t ulPonteiroClassificacao;
    uint32_t ulPonteiroTalvoProdutoServico;
    uint32_t ulPonteiroTalvoNaturezaReceita;
    uint16_t usQtdInfoExtra;
    uint16_t usQtdBytesNomeProdutoServico;
    uint16_t usPonteiroTalvoItemGrade1;  // 0: no such dimension
    uint16_t usPonteiroTalvoItemGrade2;
    uint16_t usPonteiroTalvoItemGrade3;
    uint16_t usCodigoTIPI;
    char szCodigoProdutoServicoTalvo[16];  // the base code, then "-" and the grade codes
    char szReferenciaPrincipal[18];
    char szCodigoProdutoServico[18];
    char szCodigoNCM[18];
    char szCodigoCEST[12];
    char szCodigoExImpostoImportacao[4];
    char szClassificacao[30];
    char szCodigoItemGrade1[6];
    char szCodigoItemGrade2[6];
    char szCodigoItemGrade3[6];
    uint8_t cTipoProdutoServico;          // TipoProdutoServico
    uint8_t cCasasDecimaisValorUnitario;  // 0, 2 or 3
    uint8_t cIndicadorPPT;                // IPPT
    uint8_t cIndicadorIAT;                // IAT
    uint8_t cEhKitProduto;
    uint8_t cPossuiCodigos;  // a count
    uint8_t ucTamanhoNomeSemGrade;
    uint8_t ucExcluido;
    char cFiller[10];
    _REG_CF_PRODUTO_SERVICO_ALIQUOTA_ICMSPS* pListaICMS;
    _REG_CF_PRODUTO_SERVICO_ALIQUOTA_ISSPS* pListaISS;
    _REG_CF_PRODUTO_SERVICO_ALIQUOTA_IPIPS* pListaIPI;
    _REG_CF_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS* pListaPIS;
    _REG_CF_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS* pListaCOFINS;
    _REG_CF_PRODUTO_SERVICO_COMPOSICAOPS* pListaComposicao;
    _REG_CF_PRODUTO_SERVICO_INFO_FISCALPS* pListaInfoFiscal;
    _REG_CF_PRODUTO_SERVICO_INFO_EXTRAPS* pListaInfoExtra;
    _REG_CF_PRODUTO_SERVICO_CODIGOPS* pregCodigo;
    char* pregNomeProdutoServico;
};
static_assert(sizeof(_REG_CF_PRODUTO_SERVICOPS) == 320);

// Zero or empty does not restrict. All the numbers must hold, but one of the three texts is enough; a text selects
// what contains all its words. Deleted variants never pass.
struct _REG_CF_FILTRO_PRODUTO_SERVICOPS {
    uint32_t ulPonteiroProdutoServicoChave;
    uint32_t ulPonteiroProdutoServico;
    uint32_t ulPonteiroTalvoProdutoServico;
    uint32_t ulPonteiroClassificacao;
    uint16_t usPonteiroTalvoItemGrade1;
    uint16_t usPonteiroTalvoItemGrade2;
    uint16_t usPonteiroTalvoItemGrade3;
    uint16_t usQtdBytesNomeProdutoServico;
    uint8_t ucTipoOrdenacao;      // OrdenacaoProduto
    uint8_t ucBuscaSubClasses;    // ulPonteiroClassificacao takes the whole subtree
    uint8_t cTipoProdutoServico;  // TipoProdutoServico
    char szReferenciaPrincipal[18];
    char szCodigoProdutoServicoTalvo[16];
    char cFiller[35];
    char* pregNomeProdutoServico;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_FILTRO_PRODUTO_SERVICOPS) == 112);

struct _REG_CF_LISTA_PRODUTO_SERVICOPS {
    uint32_t ulQuantidade;
    char cFiller[4];
    _REG_CF_PRODUTO_SERVICOPS* pLista;
    void* pFiller;
};
static_assert(sizeof(_REG_CF_LISTA_PRODUTO_SERVICOPS) == 24);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_PRODUTO_SERVICOPS> {
    using R = _REG_CF_PRODUTO_SERVICOPS;
    static constexpr std::tuple lista{Texto{&R::usQtdBytesNomeProdutoServico, &R::pregNomeProdutoServico},
                                      Filhos{&R::ulQtdAliquotasICMS, &R::pListaICMS},
                                      Filhos{&R::ulQtdAliquotasISS, &R::pListaISS},
                                      Filhos{&R::ulQtdAliquotasIPI, &R::pListaIPI},
                                      Filhos{&R::ulQtdAliquotasPIS, &R::pListaPIS},
                                      Filhos{&R::ulQtdAliquotasCOFINS, &R::pListaCOFINS},
                                      Filhos{&R::ulQtdComposicao, &R::pListaComposicao},
                                      Filhos{&R::ulQtdInfoFiscal, &R::pListaInfoFiscal},
                                      Filhos{&R::usQtdInfoExtra, &R::pListaInfoExtra},
                                      Filhos{&R::cPossuiCodigos, &R::pregCodigo}};
};

template <>
struct Blocos<_REG_CF_FILTRO_PRODUTO_SERVICOPS> {
    using R = _REG_CF_FILTRO_PRODUTO_SERVICOPS;
    static constexpr std::tuple lista{Texto{&R::usQtdBytesNomeProdutoServico, &R::pregNomeProdutoServico}};
};

template <>
struct Blocos<_REG_CF_LISTA_PRODUTO_SERVICOPS> : BlocosDeLista<_REG_CF_LISTA_PRODUTO_SERVICOPS> {};

class CCFDadosProdutoServico : public CCFDadosComBlocos<CCFDadosProdutoServico, _REG_CF_PRODUTO_SERVICOPS> {
public:
    CF_OBJETO(CCFDadosProdutoServico)
    CF_CAMPO(ValorUnitario, vValorUnitario)
    CF_CAMPO(DescontoSugerido, vDescontoSugerido)
    CF_CAMPO(PonteiroProdutoServicoChave, ulPonteiroProdutoServicoChave)
    CF_CAMPO(PonteiroProdutoServico, ulPonteiroProdutoServico)
    CF_CAMPO(PonteiroUnidadeMedida, ulPonteiroUnidadeMedida)
    CF_CAMPO(CodigoServicoLei116, ulCodigoServicoLei116)
    CF_CAMPO(PonteiroTalvoClassificacao, ulPonteiroTalvoClassificacao)
    CF_CAMPO(PonteiroClassificacao, ulPonteiroClassificacao)
    CF_CAMPO(PonteiroTalvoProdutoServico, ulPonteiroTalvoProdutoServico)
    CF_CAMPO(PonteiroTalvoNaturezaReceita, ulPonteiroTalvoNaturezaReceita)
    CF_CAMPO(PonteiroTalvoItemGrade1, usPonteiroTalvoItemGrade1)
    CF_CAMPO(PonteiroTalvoItemGrade2, usPonteiroTalvoItemGrade2)
    CF_CAMPO(PonteiroTalvoItemGrade3, usPonteiroTalvoItemGrade3)
    CF_CAMPO(CodigoTIPI, usCodigoTIPI)
    CF_CAMPO_TEXTO(ReferenciaPrincipal, szReferenciaPrincipal)
    CF_CAMPO_TEXTO(CodigoProdutoServico, szCodigoProdutoServico)
    CF_CAMPO_TEXTO(CodigoNCM, szCodigoNCM)
    CF_CAMPO_TEXTO(CodigoCEST, szCodigoCEST)
    CF_CAMPO_TEXTO(CodigoExImpostoImportacao, szCodigoExImpostoImportacao)
    CF_CAMPO_TEXTO(Classificacao, szClassificacao)
    CF_CAMPO_TEXTO(CodigoItemGrade1, szCodigoItemGrade1)
    CF_CAMPO_TEXTO(CodigoItemGrade2, szCodigoItemGrade2)
    CF_CAMPO_TEXTO(CodigoItemGrade3, szCodigoItemGrade3)
    CF_CAMPO(TipoProdutoServico, cTipoProdutoServico)
    CF_CAMPO(CasasDecimaisValorUnitario, cCasasDecimaisValorUnitario)
    CF_CAMPO(IndicadorPPT, cIndicadorPPT)
    CF_CAMPO(IndicadorIAT, cIndicadorIAT)
    CF_CAMPO(EhKitProduto, cEhKitProduto)
    CF_CAMPO(TamanhoNomeSemGrade, ucTamanhoNomeSemGrade)
    CF_CAMPO(Excluido, ucExcluido)
    CF_TEXTO(NomeProdutoServico)
    CF_LISTA(ICMS, CCFDadosProdutoServicoICMS)
    CF_LISTA(ISS, CCFDadosProdutoServicoISS)
    CF_LISTA(IPI, CCFDadosProdutoServicoIPI)
    CF_LISTA(PIS, CCFDadosProdutoServicoPisCofins)
    CF_LISTA(COFINS, CCFDadosProdutoServicoPisCofins)
    CF_LISTA(Composicao, CCFDadosProdutoServicoComposicao)
    CF_LISTA(InfoFiscal, CCFDadosProdutoServicoInfoFiscal)
    CF_LISTA(InfoExtra, CCFDadosProdutoServicoInfoExtra)
    CF_LISTA(Codigo, CCFDadosProdutoServicoCodigo)

    // A product's name without the descriptions of its grade; a service's whole name.
    std::string GetNomeProdutoServicoSemGrade() const;

    // The ERP's code as a fiscal document of that date (yyyymmdd) shows it: without its grade part, unless the
    // configuration keeps grades by then. Without a configuration, the whole code.
    std::string GetCodigoProdutoServicoTalvo(const CCFDadosConfiguracoes* configuracoes, uint32_t data) const;

    // The same, with the configuration of a routine's connection (CCFBufferDados), which may be null. A
    // configuration that cannot be read counts as one that keeps no grades.
    template <class Buffer>
    requires requires { &Buffer::LeBufferConfiguracoes; }
    std::string GetCodigoProdutoServicoTalvo(Buffer* buffer, uint32_t data) const {
        if (buffer == nullptr)
            return GetCodigoProdutoServicoTalvo(nullptr, data);
        CCFDadosConfiguracoes configuracoes;
        if (Failed(buffer->LeBufferConfiguracoes(&configuracoes)))
            configuracoes.Limpar();
        return GetCodigoProdutoServicoTalvo(&configuracoes, data);
    }

    static constexpr std::tuple membros{Membro{&Dados::m_NomeProdutoServico, &Registro::pregNomeProdutoServico},
                                        Membro{&Dados::m_ICMS, &Registro::pListaICMS},
                                        Membro{&Dados::m_ISS, &Registro::pListaISS},
                                        Membro{&Dados::m_IPI, &Registro::pListaIPI},
                                        Membro{&Dados::m_PIS, &Registro::pListaPIS},
                                        Membro{&Dados::m_COFINS, &Registro::pListaCOFINS},
                                        Membro{&Dados::m_Composicao, &Registro::pListaComposicao},
                                        Membro{&Dados::m_InfoFiscal, &Registro::pListaInfoFiscal},
                                        Membro{&Dados::m_InfoExtra, &Registro::pListaInfoExtra},
                                        Membro{&Dados::m_Codigo, &Registro::pregCodigo}};
};
