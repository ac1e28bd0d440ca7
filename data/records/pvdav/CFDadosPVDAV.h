/*
 * Lays out a sales document as a packed record whose pointers lead to counted arrays and texts,
 * and wraps it in classes that hold the same parts as lists and strings. Blocos ties each pointer
 * of the record to its count, and membros ties each list or text of the class to the same pointer.
 * A part added to the record therefore needs an entry in both. Items and typed-in customers have
 * blocks of their own, described in their headers, so a document is a tree and not a flat record.
 */
#pragma once

#include "data/records/pvdav/CFDadosPVDAVCliente.h"
#include "data/records/pvdav/CFDadosPVDAVInfoOS.h"
#include "data/records/pvdav/CFDadosPVDAVItem.h"
#include "data/records/pvdav/SituacaoPVDAV.h"

// What a line of the change log records. Changing an item cancels its old form and includes the new one.
namespace TipoAlteracaoPVDAV {
// A quantity changed from 2 to 3 thus takes two lines: a Cancelamento with the old values and an
// Inclusao with the new ones.
enum : uint8_t { Inclusao = 1, Cancelamento = 2, Exclusao = 4 };
}

#pragma pack(push, 4)

struct _REG_CF_PVDAV_PARCELAPS {
    // CURRENCY is a 64-bit integer that counts ten-thousandths: 33.33 is held as 333300.
    CURRENCY vVlrParcela;
    uint32_t ulDataVencimento;
    uint32_t ulNroParcela;
    char cFiller[24];
};
// 8 + 4 + 4 + 24 bytes.
static_assert(sizeof(_REG_CF_PVDAV_PARCELAPS) == 40);

// A change to an item of a DAV or DAV-OS. Pre-sales keep no log.
struct _REG_CF_PVDAV_LOGPS {
    // The amounts are held in the line itself, not looked up in the item, so a line still tells
    // the old values once the item has changed.
    CURRENCY vQuantidade;
    CURRENCY vVlrUnitario;
    CURRENCY vVlrDescontoUnitario;
    CURRENCY vVlrFinalItem;
    CURRENCY vAliquota;
    uint32_t ulPonteiroProdutoServicoChave;
    uint32_t ulPonteiroUsuario;
    uint32_t ulDataAlteracao;
    uint32_t ulHoraAlteracao;
    uint8_t cSituacaoItem;  // SituacaoItemPVDAV
    uint8_t cTipoProdutoServico;
    uint8_t cSituacaoTributaria;
    uint8_t cTipoAlteracao;  // TipoAlteracaoPVDAV
    char cFiller[28];
};
// Five amounts of 8 bytes, four numbers of 4, four single bytes and 28 of filler make 88.
static_assert(sizeof(_REG_CF_PVDAV_LOGPS) == 88);

// A pre-sale, a DAV (quote) or a DAV-OS (service order). CF is the fiscal coupon that sold it and CNF the non-fiscal
// document that printed it. The QuemGerou fields name the ERP document that it came from, if any. Cancelled items count
// in none of the totals.
struct _REG_CF_PVDAVPS {
    CURRENCY vVlrDescontoEspecial;
    // A typed 10 is held as 100000 either way. On a document of 200.00 it means 10.00 as money but
    // 20.00 as per cent, so never read it without the type.
    CURRENCY vDescontoEspecialDigitado;  // money or per cent, as cTipoDescontoDigitado says
    CURRENCY vVlrDescontoCondicaoPgto;
    CURRENCY vVlrAcrescimosCondicaoPagto;
    CURRENCY vVlrTotalDescontoItens;
    CURRENCY vVlrTotalItens;
    CURRENCY vQtdTotalItens;
    CURRENCY vVlrTotalAPagar;
    int64_t lNumeroSequencial;      // given at the first write
    uint64_t ulChaveCompostaPVDAV;  // 0 until it is stored
    uint32_t ulPonteiroTabelaPrecoProduto;
    uint32_t ulPonteiroTabelaPrecoServico;
    // When this is 0 for a typed-in customer, the name and address are in pregDadosCliente.
    uint32_t ulPonteiroCliente;       // 0 for a customer who was typed in
    uint32_t ulPonteiroDadosCliente;  // reserved
    uint32_t ulPonteiroVendedor;
    uint32_t ulPonteiroFilial;
    uint32_t ulPonteiroFormaPagto;
    uint32_t ulPonteiroCondicaoPagto;
    uint32_t ulChaveAgrupadorPVDAV;  // read back, never written
    // The pointer, the issue date and the COO number of a coupon are three separate fields. They
    // must be kept in step, for the CF and for the CNF alike.
    uint32_t ulPonteiroCF;
    uint32_t ulPonteiroCNF;
    uint32_t ulNumeroFichaControleCaixa;  // the card that identifies a pre-sale at the cash desk
    uint32_t ulQtdItens;
    uint32_t ulQtdParcelas;
    uint32_t ulQtdLog;
    uint32_t ulDataEmissaoCF;
    uint32_t ulDataEmissaoCNF;
    uint32_t ulDataGravacao;  // of the first write
    uint32_t ulHoraGravacao;
    // This, ulMesAnoQuemGerou and cModuloQuemGerou name the ERP document only together. The
    // document filter compares all three once any of them is set.
    uint32_t ulPonteiroQuemGerou;
    uint32_t ulMesAnoQuemGerou;
    uint32_t ulNumeroCOOCF;
    uint32_t ulNumeroCOOCNF;
    // The two text lengths have 16 bits, so neither text can go beyond 65,535 bytes.
    uint16_t usQtdBytesMensagem;
    uint16_t usQtdBytesTitulo;
    uint8_t cModuloQuemGerou;
    uint8_t cTipoPVDAV;  // TipoPVDAV
    uint8_t cTipoDescontoDigitado;
    uint8_t cSituacao;         // SituacaoPVDAV
    // Being counts, this and cPossuiDadosCliente say how many records their pointers lead to. They
    // are not mere yes or no flags.
    uint8_t cPossuiInfoDAVOS;  // a count
    uint8_t cDescontoAutorizado;
    uint8_t cPossuiDadosCliente;  // a count
    char cFiller[49];
    // 232 bytes come before the pointers. That is a multiple of 8, which the packing of 4 would
    // not ensure by itself, so a field added above must be paid for out of cFiller.
    _REG_CF_PVDAV_DADOS_CLIENTEPS* pregDadosCliente;
    _REG_CF_PVDAV_ITEMPS* pregListaItens;
    _REG_CF_PVDAV_PARCELAPS* pregListaParcela;
    _REG_CF_PVDAV_INFOOSPS* pregInfoDAVOS;
    char* pregMensagem;
    char* pregTitulo;
    _REG_CF_PVDAV_LOGPS* pregListaLog;
    void* pFillerPtr;
};
// 232 bytes of fields and eight pointers of 8 bytes. The sum holds only in a 64-bit build.
static_assert(sizeof(_REG_CF_PVDAVPS) == 296);

#pragma pack(pop)

// Names just the blocks that hang directly from the document. The lots and components of an item
// are listed in the Blocos of the item and of the component.
template <>
struct Blocos<_REG_CF_PVDAVPS> {
    using R = _REG_CF_PVDAVPS;
    // Filhos pairs a pointer with a number of records, Texto with a number of bytes. The counts
    // differ in width, from 8 to 32 bits. A count paired with the wrong pointer would still
    // compile where the kinds match.
    static constexpr std::tuple lista{Filhos{&R::cPossuiDadosCliente, &R::pregDadosCliente},
                                      Filhos{&R::cPossuiInfoDAVOS, &R::pregInfoDAVOS},
                                      Filhos{&R::ulQtdItens, &R::pregListaItens},
                                      Filhos{&R::ulQtdParcelas, &R::pregListaParcela},
                                      Filhos{&R::ulQtdLog, &R::pregListaLog},
                                      Texto{&R::usQtdBytesMensagem, &R::pregMensagem},
                                      Texto{&R::usQtdBytesTitulo, &R::pregTitulo}};
};

// The record holds no pointer, so the plain CCFDadosReg is enough, with neither Blocos nor
// membros. The same goes for the log line below.
class CCFDadosPVDAVParcela : public CCFDadosReg<_REG_CF_PVDAV_PARCELAPS> {
public:
    CF_CAMPO(VlrParcela, vVlrParcela)
    CF_CAMPO(DataVencimento, ulDataVencimento)
    CF_CAMPO(NroParcela, ulNroParcela)
};

class CCFDadosPVDAVLog : public CCFDadosReg<_REG_CF_PVDAV_LOGPS> {
public:
    CF_CAMPO(Quantidade, vQuantidade)
    CF_CAMPO(VlrUnitario, vVlrUnitario)
    CF_CAMPO(VlrDescontoUnitario, vVlrDescontoUnitario)
    CF_CAMPO(VlrFinalItem, vVlrFinalItem)
    CF_CAMPO(Aliquota, vAliquota)
    CF_CAMPO(PonteiroProdutoServicoChave, ulPonteiroProdutoServicoChave)
    CF_CAMPO(PonteiroUsuario, ulPonteiroUsuario)
    CF_CAMPO(DataAlteracao, ulDataAlteracao)
    CF_CAMPO(HoraAlteracao, ulHoraAlteracao)
    CF_CAMPO(SituacaoItem, cSituacaoItem)
    CF_CAMPO(TipoProdutoServico, cTipoProdutoServico)
    CF_CAMPO(SituacaoTributaria, cSituacaoTributaria)
    CF_CAMPO(TipoAlteracao, cTipoAlteracao)
};

// The counts and text lengths have no accessor here, because they belong to the lists and texts: a
// caller changes the list, not the number. The reserved ulPonteiroDadosCliente has none either.
class CCFDadosPVDAV : public CCFDadosComBlocos<CCFDadosPVDAV, _REG_CF_PVDAVPS> {
public:
    // Goes with the CF_DEFINE_OBJETO line for this class in CFDadosPVDAV.cpp.
    CF_OBJETO(CCFDadosPVDAV)
    CF_CAMPO(VlrDescontoEspecial, vVlrDescontoEspecial)
    CF_CAMPO(DescontoEspecialDigitado, vDescontoEspecialDigitado)
    CF_CAMPO(VlrDescontoCondicaoPgto, vVlrDescontoCondicaoPgto)
    CF_CAMPO(VlrAcrescimosCondicaoPagto, vVlrAcrescimosCondicaoPagto)
    CF_CAMPO(VlrTotalDescontoItens, vVlrTotalDescontoItens)
    CF_CAMPO(VlrTotalItens, vVlrTotalItens)
    CF_CAMPO(QtdTotalItens, vQtdTotalItens)
    CF_CAMPO(VlrTotalAPagar, vVlrTotalAPagar)
    CF_CAMPO(NumeroSequencial, lNumeroSequencial)
    CF_CAMPO(ChaveCompostaPVDAV, ulChaveCompostaPVDAV)
    CF_CAMPO(PonteiroTabelaPrecoProduto, ulPonteiroTabelaPrecoProduto)
    CF_CAMPO(PonteiroTabelaPrecoServico, ulPonteiroTabelaPrecoServico)
    CF_CAMPO(PonteiroCliente, ulPonteiroCliente)
    CF_CAMPO(PonteiroVendedor, ulPonteiroVendedor)
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO(PonteiroFormaPagto, ulPonteiroFormaPagto)
    CF_CAMPO(PonteiroCondicaoPagto, ulPonteiroCondicaoPagto)
    CF_CAMPO(ChaveAgrupadorPVDAV, ulChaveAgrupadorPVDAV)
    CF_CAMPO(PonteiroCF, ulPonteiroCF)
    CF_CAMPO(PonteiroCNF, ulPonteiroCNF)
    CF_CAMPO(NumeroFichaControleCaixa, ulNumeroFichaControleCaixa)
    CF_CAMPO(DataEmissaoCF, ulDataEmissaoCF)
    CF_CAMPO(DataEmissaoCNF, ulDataEmissaoCNF)
    CF_CAMPO(DataGravacao, ulDataGravacao)
    CF_CAMPO(HoraGravacao, ulHoraGravacao)
    CF_CAMPO(PonteiroQuemGerou, ulPonteiroQuemGerou)
    CF_CAMPO(MesAnoQuemGerou, ulMesAnoQuemGerou)
    CF_CAMPO(NumeroCOOCF, ulNumeroCOOCF)
    CF_CAMPO(NumeroCOOCNF, ulNumeroCOOCNF)
    CF_CAMPO(ModuloQuemGerou, cModuloQuemGerou)
    CF_CAMPO(TipoPVDAV, cTipoPVDAV)
    CF_CAMPO(TipoDescontoDigitado, cTipoDescontoDigitado)
    CF_CAMPO(Situacao, cSituacao)
    CF_CAMPO(DescontoAutorizado, cDescontoAutorizado)
    CF_LISTA(DadosCliente, CCFDadosPVDAVCliente)
    CF_LISTA(InfoOS, CCFDadosPVDAVInfoOS)
    CF_LISTA(Item, CCFDadosPVDAVItem)
    CF_LISTA(Parcela, CCFDadosPVDAVParcela)
    CF_LISTA(Log, CCFDadosPVDAVLog)
    CF_TEXTO(Mensagem)
    CF_TEXTO(Titulo)

    static constexpr std::tuple membros{Membro{&Dados::m_DadosCliente, &Registro::pregDadosCliente},
                                        Membro{&Dados::m_InfoOS, &Registro::pregInfoDAVOS},
                                        Membro{&Dados::m_Item, &Registro::pregListaItens},
                                        Membro{&Dados::m_Parcela, &Registro::pregListaParcela},
                                        Membro{&Dados::m_Log, &Registro::pregListaLog},
                                        Membro{&Dados::m_Mensagem, &Registro::pregMensagem},
                                        Membro{&Dados::m_Titulo, &Registro::pregTitulo}};
};
