/*
 * Describes a product or service together with the data that varies by grid item, branch, place or
 * period. The header record holds the plain fields and ten counted blocks: the name as text, and
 * nine lists of flat records for grid combinations, taxes, kit components and further data. Blocos
 * pairs each count with its pointer, and membros ties each list or text of
 * CCFDFDadosProdutoServico to the same pointer, so a new block has to be entered in both. The list
 * records carry no reference to the product that owns them; they belong to it only by standing in
 * its list.
 */
#pragma once

#include "erp/records/ObjetoERP.h"

// One sellable combination of the items of up to three grids.
struct REG_DFCF_PRODUTO_SERVICO_GRADE_V08 {
    // The position matters: item 1 goes with the product's PonteiroGrade1, item 2 with
    // PonteiroGrade2 and item 3 with PonteiroGrade3.
    uint16_t PonteiroItemGrade1;
    uint16_t PonteiroItemGrade2;
    uint16_t PonteiroItemGrade3;
    char ReferenciaGrade[18];
    char CodigoBarras[16];
    // Has room for the longest GTIN, which is 14 digits.
    char CodigoGTIN[16];
    char Reservado[24];
};
static_assert(sizeof(REG_DFCF_PRODUTO_SERVICO_GRADE_V08) == 80);

class CCFDFDadosProdutoServicoGrade : public CCFDadosReg<REG_DFCF_PRODUTO_SERVICO_GRADE_V08> {
public:
    DF_CAMPO(PonteiroItemGrade1)
    DF_CAMPO(PonteiroItemGrade2)
    DF_CAMPO(PonteiroItemGrade3)
    DF_CAMPO_TEXTO(ReferenciaGrade)
    DF_CAMPO_TEXTO(CodigoBarras)
    DF_CAMPO_TEXTO(CodigoGTIN)
};

// The ICMS of a product in one branch and state.
struct REG_DFCF_PRODUTO_SERVICO_ALIQUOTA_ICMS_V08 {
    CURRENCY AliquotaICMS;
    CURRENCY AliquotaICMSST;
    CURRENCY PercentualReducaoBC;
    // A lookup has to match both this and PonteiroEstado; taking the first entry of a branch could
    // give the rate of another state.
    uint32_t PonteiroFilial;
    uint32_t PonteiroEstado;
    char SiglaUF[4];
    char CodigoSituacaoTributaria[4];
    char CodigoCSOSN[4];
    uint8_t PonteiroSitTributaria;
    uint8_t PonteiroCSOSN;
    uint8_t SituacaoTributaria;
    // The single bytes end at 47; 25 more reach 72, a multiple of the 8-byte alignment CURRENCY
    // imposes.
    char Reservado[25];
};
static_assert(sizeof(REG_DFCF_PRODUTO_SERVICO_ALIQUOTA_ICMS_V08) == 72);

class CCFDFDadosProdutoServicoICMS : public CCFDadosReg<REG_DFCF_PRODUTO_SERVICO_ALIQUOTA_ICMS_V08> {
public:
    DF_CAMPO(AliquotaICMS)
    DF_CAMPO(AliquotaICMSST)
    DF_CAMPO(PercentualReducaoBC)
    DF_CAMPO(PonteiroFilial)
    DF_CAMPO(PonteiroEstado)
    DF_CAMPO_TEXTO(SiglaUF)
    DF_CAMPO_TEXTO(CodigoSituacaoTributaria)
    DF_CAMPO_TEXTO(CodigoCSOSN)
    DF_CAMPO(PonteiroSitTributaria)
    DF_CAMPO(PonteiroCSOSN)
    DF_CAMPO(SituacaoTributaria)
};

// The ISS of a service in one municipality.
struct REG_DFCF_PRODUTO_SERVICO_ALIQUOTA_ISS_V08 {
    CURRENCY AliquotaISS;
    // Selects the entry: unlike the other tax records here, this one has no branch.
    uint32_t PonteiroMunicipio;
    char Reservado[28];
};
static_assert(sizeof(REG_DFCF_PRODUTO_SERVICO_ALIQUOTA_ISS_V08) == 40);

class CCFDFDadosProdutoServicoISS : public CCFDadosReg<REG_DFCF_PRODUTO_SERVICO_ALIQUOTA_ISS_V08> {
public:
    DF_CAMPO(AliquotaISS)
    DF_CAMPO(PonteiroMunicipio)
};

// The IPI of a product in one branch.
struct REG_DFCF_PRODUTO_SERVICO_ALIQUOTA_IPI_V08 {
    // Has to be read together with TipoIPI: 5 is held as 50000 in both cases, so the number alone
    // does not tell a rate of 5 percent from an amount of 5.
    CURRENCY AliquotaValorIPI;  // percent or amount, as TipoIPI says
    CURRENCY PercentualReducaoBCIPI;
    uint32_t PonteiroFilial;
    // Puts a date on the reduction in PercentualReducaoBCIPI; the rate itself has none in this
    // record.
    uint32_t DataValidadeReducaoBCIPI;
    uint8_t TipoIPI;
    uint8_t ImunidadeIsencaoNaoTributadaIPI;
    uint8_t SuspensaoOuAliquotaZeroIPI;
    uint8_t CodigoPeriodoApuracaoIPI;
    char CodigoTributacaoSaidaIPI[4];
    char Reservado[24];
};
static_assert(sizeof(REG_DFCF_PRODUTO_SERVICO_ALIQUOTA_IPI_V08) == 56);

class CCFDFDadosProdutoServicoIPI : public CCFDadosReg<REG_DFCF_PRODUTO_SERVICO_ALIQUOTA_IPI_V08> {
public:
    DF_CAMPO(AliquotaValorIPI)
    DF_CAMPO(PercentualReducaoBCIPI)
    DF_CAMPO(PonteiroFilial)
    DF_CAMPO(DataValidadeReducaoBCIPI)
    DF_CAMPO(TipoIPI)
    DF_CAMPO(ImunidadeIsencaoNaoTributadaIPI)
    DF_CAMPO(SuspensaoOuAliquotaZeroIPI)
    DF_CAMPO(CodigoPeriodoApuracaoIPI)
    DF_CAMPO_TEXTO(CodigoTributacaoSaidaIPI)
};

// The PIS or the COFINS of a product in one branch and period.
struct REG_DFCF_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V08 {
    CURRENCY FatorIncidencia;
    CURRENCY AliquotaDiferenciada;
    CURRENCY Aliquota;
    uint32_t PonteiroFilial;
    // Start and end of the period the rates apply to. A branch may thus have several entries, and
    // a lookup has to compare the date as well as PonteiroFilial.
    uint32_t DataInicioVigencia;
    uint32_t DataFinalVigencia;
    uint16_t CST;
    uint16_t CSTDiferenciada;
    char Reservado[24];
};
static_assert(sizeof(REG_DFCF_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V08) == 64);

// Serves both taxes. Nothing in the record says which one it is for; that follows only from
// whether it stands in ListaPIS or in ListaCOFINS.
class CCFDFDadosProdutoServicoPisCofins : public CCFDadosReg<REG_DFCF_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V08> {
public:
    DF_CAMPO(FatorIncidencia)
    DF_CAMPO(AliquotaDiferenciada)
    DF_CAMPO(Aliquota)
    DF_CAMPO(PonteiroFilial)
    DF_CAMPO(DataInicioVigencia)
    DF_CAMPO(DataFinalVigencia)
    DF_CAMPO(CST)
    DF_CAMPO(CSTDiferenciada)
};

// One component of a kit.
struct REG_DFCF_PRODUTO_SERVICO_COMPOSICAO_V08 {
    // May be fractional, with four decimals kept: a quarter of a unit is held as 2500.
    CURRENCY Quantidade;
    uint32_t PonteiroFilial;
    uint32_t PonteiroProdutoComposicao;  // the component
    uint16_t PonteiroGrade1;
    uint16_t PonteiroGrade2;
    uint16_t PonteiroGrade3;
    uint16_t PonteiroComposicaoItemGrade1;
    uint16_t PonteiroComposicaoItemGrade2;
    uint16_t PonteiroComposicaoItemGrade3;
    char Reservado[28];
};
static_assert(sizeof(REG_DFCF_PRODUTO_SERVICO_COMPOSICAO_V08) == 56);

class CCFDFDadosProdutoServicoComposicao : public CCFDadosReg<REG_DFCF_PRODUTO_SERVICO_COMPOSICAO_V08> {
public:
    DF_CAMPO(Quantidade)
    DF_CAMPO(PonteiroFilial)
    DF_CAMPO(PonteiroProdutoComposicao)
    DF_CAMPO(PonteiroGrade1)
    DF_CAMPO(PonteiroGrade2)
    DF_CAMPO(PonteiroGrade3)
    DF_CAMPO(PonteiroComposicaoItemGrade1)
    DF_CAMPO(PonteiroComposicaoItemGrade2)
    DF_CAMPO(PonteiroComposicaoItemGrade3)
};

// Fiscal data of a product in one branch. Each of the two tax approximations has its own EmValor
// flag, so one may be a percentage while the other is an amount, and they cannot be added before
// both flags are looked at.
struct REG_DFCF_PRODUTO_SERVICO_INFO_FISCAL_V08 {
    CURRENCY AproximadoTributosFederais;  // percent, unless marked EmValor
    CURRENCY AproximadoTributosRegionais;
    uint32_t PonteiroFilial;
    uint32_t PonteiroContaContabilSPED;
    uint32_t PonteiroNaturezaReceita;
    // The field is 16 bits wide, so 255 is a marker to test for and not its largest value. A
    // zeroed record does not carry that marker.
    uint16_t CodigoTipoItem;  // 255: none
    uint8_t AproximadoTributosFederaisEmValor;
    uint8_t AproximadoTributosRegionaisEmValor;
    char Reservado[16];
};
static_assert(sizeof(REG_DFCF_PRODUTO_SERVICO_INFO_FISCAL_V08) == 48);

class CCFDFDadosProdutoServicoInfoFiscal : public CCFDadosReg<REG_DFCF_PRODUTO_SERVICO_INFO_FISCAL_V08> {
public:
    DF_CAMPO(AproximadoTributosFederais)
    DF_CAMPO(AproximadoTributosRegionais)
    DF_CAMPO(PonteiroFilial)
    DF_CAMPO(PonteiroContaContabilSPED)
    DF_CAMPO(PonteiroNaturezaReceita)
    DF_CAMPO(CodigoTipoItem)
    DF_CAMPO(AproximadoTributosFederaisEmValor)
    DF_CAMPO(AproximadoTributosRegionaisEmValor)
};

// Without CURRENCY fields or pointers the alignment is 4, so 44 bytes are a complete size and the
// records in ListaInfoExtra follow each other every 44 bytes.
struct REG_DFCF_PRODUTO_SERVICO_INFO_EXTRA_V08 {
    uint32_t PonteiroTalvoFilial;
    uint32_t PonteiroTalvoCategoria1;
    uint32_t PonteiroTalvoCategoria2;
    uint32_t PonteiroTalvoCategoria3;
    uint8_t UtilizaBalancaVenda;  // weighed when sold
    char Reservado[27];
};
static_assert(sizeof(REG_DFCF_PRODUTO_SERVICO_INFO_EXTRA_V08) == 44);

class CCFDFDadosProdutoServicoInfoExtra : public CCFDadosReg<REG_DFCF_PRODUTO_SERVICO_INFO_EXTRA_V08> {
public:
    DF_CAMPO(PonteiroTalvoFilial)
    DF_CAMPO(PonteiroTalvoCategoria1)
    DF_CAMPO(PonteiroTalvoCategoria2)
    DF_CAMPO(PonteiroTalvoCategoria3)
    DF_CAMPO(UtilizaBalancaVenda)
};

// A product, a service, or a node of their classification.
struct REG_DFCF_PRODUTO_SERVICO_V09 {
    CURRENCY ValorUnitario;
    CURRENCY DescontoSugerido;
    uint32_t PonteiroProdutoServico;
    uint32_t PonteiroUnidadeMedida;
    uint32_t CodigoServicoLei116;
    uint32_t PonteiroTalvoClassificacao;
    // The eight 32-bit counts from here to QuantidadeInfoFiscal belong to lists, as does the
    // 16-bit QuantidadeInfoExtra after them. Their order differs from that of the pointers at the
    // end, where ListaGrade comes first and ListaComposicao seventh, so the two cannot be matched
    // by position.
    uint32_t QuantidadeComposicao;
    uint32_t QuantidadeICMS;
    uint32_t QuantidadeISS;
    uint32_t QuantidadeIPI;
    uint32_t QuantidadePIS;
    uint32_t QuantidadeCOFINS;
    uint32_t QuantidadeGrade;
    uint32_t QuantidadeInfoFiscal;
    uint16_t QuantidadeInfoExtra;
    // Length of NomeProdutoServico in bytes, at most 65535; in a multi-byte encoding that is not
    // the number of characters.
    uint16_t QtdBytesNomeProdutoServico;
    uint16_t CodigoTIPI;
    uint16_t PonteiroGrade1;
    uint16_t PonteiroGrade2;
    uint16_t PonteiroGrade3;
    char CodigoProdutoServico[16];
    // DF_CAMPO_TEXTO below uses this same spelling, so a change of name has to be made in both
    // places.
    char RefereciaProdutoServico[18];
    char CodigoBarrasProdutoServico[16];
    char CodigoGTIN[16];
    char CodigoNCM[18];
    char CodigoCEST[12];
    char Classificacao[30];
    // Kept as a number, where 'P' is 80 and 'S' is 83; written out as an integer it shows those
    // values and not the letter.
    uint8_t TipoProdutoServico;  // 'P' or 'S'
    // ValorUnitario is CURRENCY and keeps four decimals, so a higher number here adds no
    // precision.
    uint8_t CasasDecimaisValorUnitario;
    uint8_t IndicadorPPT;  // own or third-party production
    uint8_t IndicadorIAT;  // rounded or truncated
    uint8_t EhKitProduto;
    uint8_t EhClasse;  // a classification, not something to sell
    uint8_t Inativo;
    char CodigoExImpostoImportacao[4];
    // The fields before it end at byte 213, and 35 more reach 248, a multiple of 8, where the
    // pointers start. A new one-byte field must take its space from here, or the pointers move.
    char Reservado[35];
    // This and the nine list pointers lead outside the record, so a plain copy of the struct
    // shares the name and the lists with the source.
    char* NomeProdutoServico;
    REG_DFCF_PRODUTO_SERVICO_GRADE_V08* ListaGrade;
    REG_DFCF_PRODUTO_SERVICO_ALIQUOTA_ICMS_V08* ListaICMS;
    REG_DFCF_PRODUTO_SERVICO_ALIQUOTA_ISS_V08* ListaISS;
    REG_DFCF_PRODUTO_SERVICO_ALIQUOTA_IPI_V08* ListaIPI;
    REG_DFCF_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V08* ListaPIS;
    REG_DFCF_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V08* ListaCOFINS;
    REG_DFCF_PRODUTO_SERVICO_COMPOSICAO_V08* ListaComposicao;
    REG_DFCF_PRODUTO_SERVICO_INFO_FISCAL_V08* ListaInfoFiscal;
    REG_DFCF_PRODUTO_SERVICO_INFO_EXTRA_V08* ListaInfoExtra;
};
// 248 bytes of plain fields and ten 8-byte pointers make 328; with 4-byte pointers the check
// fails.
static_assert(sizeof(REG_DFCF_PRODUTO_SERVICO_V09) == 328);

template <>
struct Blocos<REG_DFCF_PRODUTO_SERVICO_V09> {
    using R = REG_DFCF_PRODUTO_SERVICO_V09;
    // The name is a Texto, counted in bytes, and the other nine are Filhos, counted in records.
    // PIS and COFINS have the same count type and the same record type, so crossing their entries
    // would go unnoticed by the compiler and exchange the two taxes.
    static constexpr std::tuple lista{Texto{&R::QtdBytesNomeProdutoServico, &R::NomeProdutoServico},
                                      Filhos{&R::QuantidadeGrade, &R::ListaGrade},
                                      Filhos{&R::QuantidadeICMS, &R::ListaICMS},
                                      Filhos{&R::QuantidadeISS, &R::ListaISS},
                                      Filhos{&R::QuantidadeIPI, &R::ListaIPI},
                                      Filhos{&R::QuantidadePIS, &R::ListaPIS},
                                      Filhos{&R::QuantidadeCOFINS, &R::ListaCOFINS},
                                      Filhos{&R::QuantidadeComposicao, &R::ListaComposicao},
                                      Filhos{&R::QuantidadeInfoFiscal, &R::ListaInfoFiscal},
                                      Filhos{&R::QuantidadeInfoExtra, &R::ListaInfoExtra}};
};

// Shows the header's plain fields one by one and the ten blocks as a text and nine lists, leaving
// out the counts. In membros, m_PIS and m_COFINS are lists of the same class, so each has to be
// matched to its pointer with the same care as in Blocos.
class CCFDFDadosProdutoServico : public CCFDadosComBlocos<CCFDFDadosProdutoServico, REG_DFCF_PRODUTO_SERVICO_V09> {
public:
    CF_OBJETO(CCFDFDadosProdutoServico)
    DF_CAMPO(ValorUnitario)
    DF_CAMPO(DescontoSugerido)
    DF_CAMPO(PonteiroProdutoServico)
    DF_CAMPO(PonteiroUnidadeMedida)
    DF_CAMPO(CodigoServicoLei116)
    DF_CAMPO(PonteiroTalvoClassificacao)
    DF_CAMPO(CodigoTIPI)
    DF_CAMPO(PonteiroGrade1)
    DF_CAMPO(PonteiroGrade2)
    DF_CAMPO(PonteiroGrade3)
    DF_CAMPO_TEXTO(CodigoProdutoServico)
    DF_CAMPO_TEXTO(RefereciaProdutoServico)
    DF_CAMPO_TEXTO(CodigoBarrasProdutoServico)
    DF_CAMPO_TEXTO(CodigoGTIN)
    DF_CAMPO_TEXTO(CodigoNCM)
    DF_CAMPO_TEXTO(CodigoCEST)
    DF_CAMPO_TEXTO(Classificacao)
    DF_CAMPO(TipoProdutoServico)
    DF_CAMPO(CasasDecimaisValorUnitario)
    DF_CAMPO(IndicadorPPT)
    DF_CAMPO(IndicadorIAT)
    DF_CAMPO(EhKitProduto)
    DF_CAMPO(EhClasse)
    DF_CAMPO(Inativo)
    DF_CAMPO_TEXTO(CodigoExImpostoImportacao)
    CF_TEXTO(NomeProdutoServico)
    CF_LISTA(Grade, CCFDFDadosProdutoServicoGrade)
    CF_LISTA(ICMS, CCFDFDadosProdutoServicoICMS)
    CF_LISTA(ISS, CCFDFDadosProdutoServicoISS)
    CF_LISTA(IPI, CCFDFDadosProdutoServicoIPI)
    CF_LISTA(PIS, CCFDFDadosProdutoServicoPisCofins)
    CF_LISTA(COFINS, CCFDFDadosProdutoServicoPisCofins)
    CF_LISTA(Composicao, CCFDFDadosProdutoServicoComposicao)
    CF_LISTA(InfoFiscal, CCFDFDadosProdutoServicoInfoFiscal)
    CF_LISTA(InfoExtra, CCFDFDadosProdutoServicoInfoExtra)

    static constexpr std::tuple membros{Membro{&Dados::m_NomeProdutoServico, &Registro::NomeProdutoServico},
                                        Membro{&Dados::m_Grade, &Registro::ListaGrade},
                                        Membro{&Dados::m_ICMS, &Registro::ListaICMS},
                                        Membro{&Dados::m_ISS, &Registro::ListaISS},
                                        Membro{&Dados::m_IPI, &Registro::ListaIPI},
                                        Membro{&Dados::m_PIS, &Registro::ListaPIS},
                                        Membro{&Dados::m_COFINS, &Registro::ListaCOFINS},
                                        Membro{&Dados::m_Composicao, &Registro::ListaComposicao},
                                        Membro{&Dados::m_InfoFiscal, &Registro::ListaInfoFiscal},
                                        Membro{&Dados::m_InfoExtra, &Registro::ListaInfoExtra}};
};
