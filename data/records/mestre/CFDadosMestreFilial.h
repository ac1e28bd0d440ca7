#pragma once

#include "data/records/CFDadosComBlocos.h"
#include "data/records/mestre/CFDadosLimiteDesconto.h"

// The three states of a ucConfiguracaoPAF_* flag. Only Sim turns a requirement on: never test one for non-zero.
namespace OpcaoPAF {
enum : uint8_t { Nao = 0, Sim = 1, NaoSeAplica = 2 };
}

// Any value but StandAlone counts as on-line.
namespace TipoFuncionamentoRede {
enum : uint8_t { StandAlone = 0, OnLine = 1 };
}

// Any value but ImpressoraFiscal counts as a non-fiscal printer.
namespace EquipamentoEmissorDAV {
enum : uint8_t { ImpressoraFiscal = 0, ImpressoraNaoFiscal = 1 };
}

// The profile of PAF-ECF requirements that the branch's state has adopted.
namespace PerfilPAF {
enum : uint8_t {
    NaoDefinido = 0,
    W = 1,
    X = 2,
    Y = 3,
    Z = 4,
    R = 5,
    S = 6,
    T = 7,
    U = 8,
    V = 9,
};
}

#pragma pack(push, 4)

// The settings of one branch. Each uc*Diferenciad* flag puts the branch's values in place of the store's
// (_REG_CF_MESTREPS). The ucConfiguracaoPAF_* fields hold an OpcaoPAF unless they say otherwise.
struct _REG_CF_MESTRE_FILIALPS {
    CURRENCY vLimiteDesconto;        // in the unit of ucTipoLimiteDesconto
    CURRENCY vLimiteParaSangria;     // overrides the store's whenever it is not zero
    CURRENCY vLimiteTrocoCartao;     // most change given on a card payment
    CURRENCY vLimiteQuantidadeItem;  // 0: no limit
    uint32_t ulPonteiroFilial;
    uint32_t ulDataInicioOperacaoECF;  // daily summaries are expected from this day on
    uint32_t ulDataUltimaIntegracaoIntranetZafirela;
    uint32_t ulPonteiroTabPrecoProduto;
    uint32_t ulPonteiroTabPrecoServico;
    uint32_t ulPonteiroCondicaoPagto;
    uint32_t ulPonteiroFormaPagto;
    uint32_t ulPonteiroMensagemRodape;
    uint32_t ulDataUltimoMapImpresso;
    uint32_t ulNumeroUltimoMapImpresso;
    uint16_t usMinutosEntreSincronizacoes;          // between two sendings to the server; 0 counts as 1
    uint16_t usCupomFiscalMinutosAtualizacaoDados;  // between two refreshes of the replica; 0: never
    uint16_t usQtdLimiteDesconto;
    char szUFFilial[4];  // empty until a PAF-ECF configuration has been proposed
    uint8_t ucReservado;
    uint8_t ucPermiteTrocaTabPreco;
    uint8_t ucPermiteMultiplasTabelasPreco;
    uint8_t ucAdereHorarioVerao;
    uint8_t ucPermitirVendaServicos;
    uint8_t ucUtilizaTabPrecoDiferenciada;    // price tables and their two permissions
    uint8_t ucUtilizaPagamentoDiferenciado;   // payment condition and form
    uint8_t ucUtilizaDescontoDiferenciado;    // discount limit, its unit and ucPermiteDescontoItemServico
    uint8_t ucUtilizaQuantidadeDiferenciada;  // vLimiteQuantidadeItem
    uint8_t ucTipoLimiteDesconto;             // TipoLimiteDesconto
    uint8_t ucPermiteDescontoItemServico;
    uint8_t ucCupomFiscalParametrosDiferenciados;  // the ucCupomFiscal* flags
    uint8_t ucCupomFiscalConfirmarAbertura;
    uint8_t ucCupomFiscalInformarCliente;
    uint8_t ucCupomFiscalInformarVendedor;
    uint8_t ucCupomFiscalAvisarSaldoNegativo;
    uint8_t ucCupomFiscalBloquearEstoqueInsuficiente;
    uint8_t ucCupomFiscalSolicitarCpfCnpj;
    uint8_t ucCupomFiscalExigirNomeCliente;
    uint8_t ucCupomFiscalHabilitarDescontoUnitario;
    uint8_t ucCupomFiscalVenderAoInformarProdServ;
    uint8_t ucCupomFiscalHabilitarFocoQuantidade;
    uint8_t ucCupomFiscalHabilitarUsoLocalEstoque;
    uint8_t ucCupomFiscalHabilitarAtualizacaoDados;
    uint8_t ucCupomFiscalConfirmarFinalizacaoPagto;
    uint8_t ucCupomFiscalSugerirVendedorUsuario;
    uint8_t ucPreVendaHabilitarUsoLocalEstoque;
    uint8_t ucConfiguracaoPAF_TipoFuncionamentoRede;  // TipoFuncionamentoRede
    uint8_t ucConfiguracaoPAF_EquipamentoEmissorDAV;  // EquipamentoEmissorDAV
    uint8_t ucConfiguracaoPAF_EmitePV;
    uint8_t ucConfiguracaoPAF_EmiteDAV;
    uint8_t ucConfiguracaoPAF_RegistroContaCliente;
    uint8_t ucConfiguracaoPAF_MinasLegal;
    uint8_t ucConfiguracaoPAF_CupomMania;
    uint8_t ucConfiguracaoPAF_NotaLegal;
    uint8_t ucConfiguracaoPAF_ParaibaLegal;
    uint8_t ucConfiguracaoPAF_ImprimeCPF_CNPJ_Adquirente;
    uint8_t ucConfiguracaoPAF_TrocoCartao;
    uint8_t ucConfiguracaoPAF_ConsultaPrecoTotalizacao;
    uint8_t ucConfiguracaoPAF_ConsultaPrecoPV;
    uint8_t ucConfiguracaoPAF_ConsultaPrecoDAV;
    uint8_t ucConfiguracaoPAF_RecomporGT;  // rebuild the grand total when the CRO has grown
    uint8_t ucConfiguracaoPAF_Encerrantes;
    uint8_t ucConfiguracaoPAF_PostosCombustiveis;
    uint8_t ucConfiguracaoPAF_BaresRestaurantes;
    uint8_t ucConfiguracaoPAF_FarmaciaManipulacao;
    uint8_t ucConfiguracaoPAF_EmiteDAVOS;
    uint8_t ucConfiguracaoPAF_EmiteContaCliente;
    uint8_t ucConfiguracaoPAF_TransportePassageiros;
    uint8_t ucConfiguracaoPAF_PostoPedagio;
    uint8_t ucConfiguracaoPAF_EstacionamentoMoteis;
    uint8_t ucConfiguracaoPAF_PrestServCinemasEspetaculos;
    uint8_t ucConfiguracaoPAF_Perfil;  // PerfilPAF
    uint8_t ucConfiguracaoPAF_NotaManualTelaDiversa;
    uint8_t ucConfiguracaoPAF_NotaManualTelaCupom;
    uint8_t ucConfiguracaoPAF_ImprimirCodBarrasPV;
    uint8_t ucConfiguracaoPAF_TrocoEntidade;  // change may be donated
    uint8_t ucConfiguracaoPAF_EmitirNFe;
    uint8_t ucConfiguracaoPAF_EmitirNFCe;
    uint8_t ucConfiguracaoPAF_ImprimirMD5NFeNFCe;
    uint8_t ucConfiguracaoPAF_GerarArquivosFISCO;
    uint8_t ucConfiguracaoPAF_TransmitirRDZAutomaticamente;
    uint8_t ucConfiguracaoPAF_BloquearECFRDZPendentes;  // block after 10 unsent Z reductions
    uint8_t ucConfiguracaoPAF_TransmitirEstoqueAutomaticamente;
    char cFiller[54];
    _REG_CF_LIMITE_DESCONTOPS* pListaLimiteDesconto;
    void* pFillerPtr;
};
static_assert(sizeof(_REG_CF_MESTRE_FILIALPS) == 216);

#pragma pack(pop)

template <>
struct Blocos<_REG_CF_MESTRE_FILIALPS> {
    using R = _REG_CF_MESTRE_FILIALPS;
    static constexpr std::tuple lista{Filhos{&R::usQtdLimiteDesconto, &R::pListaLimiteDesconto}};
};

// Without an index GetLimiteDesconto and SetLimiteDesconto are the branch's limit; with one, a user's exception.
class CCFDadosMestreFilial : public CCFDadosComBlocos<CCFDadosMestreFilial, _REG_CF_MESTRE_FILIALPS> {
public:
    CF_OBJETO(CCFDadosMestreFilial)
    CF_CAMPO(LimiteDesconto, vLimiteDesconto)
    CF_CAMPO(LimiteParaSangria, vLimiteParaSangria)
    CF_CAMPO(LimiteTrocoCartao, vLimiteTrocoCartao)
    CF_CAMPO(LimiteQuantidadeItem, vLimiteQuantidadeItem)
    CF_CAMPO(PonteiroFilial, ulPonteiroFilial)
    CF_CAMPO(DataInicioOperacaoECF, ulDataInicioOperacaoECF)
    CF_CAMPO(DataUltimaIntegracaoIntranetZafirela, ulDataUltimaIntegracaoIntranetZafirela)
    CF_CAMPO(PonteiroTabPrecoProduto, ulPonteiroTabPrecoProduto)
    CF_CAMPO(PonteiroTabPrecoServico, ulPonteiroTabPrecoServico)
    CF_CAMPO(PonteiroCondicaoPagto, ulPonteiroCondicaoPagto)
    CF_CAMPO(PonteiroFormaPagto, ulPonteiroFormaPagto)
    CF_CAMPO(PonteiroMensagemRodape, ulPonteiroMensagemRodape)
    CF_CAMPO(DataUltimoMapImpresso, ulDataUltimoMapImpresso)
    CF_CAMPO(NumeroUltimoMapImpresso, ulNumeroUltimoMapImpresso)
    CF_CAMPO(MinutosEntreSincronizacoes, usMinutosEntreSincronizacoes)
    CF_CAMPO(CupomFiscalMinutosAtualizacaoDados, usCupomFiscalMinutosAtualizacaoDados)
    CF_CAMPO_TEXTO(UFFilial, szUFFilial)
    CF_CAMPO(PermiteTrocaTabPreco, ucPermiteTrocaTabPreco)
    CF_CAMPO(PermiteMultiplasTabelasPreco, ucPermiteMultiplasTabelasPreco)
    CF_CAMPO(AdereHorarioVerao, ucAdereHorarioVerao)
    CF_CAMPO(PermitirVendaServicos, ucPermitirVendaServicos)
    CF_CAMPO(UtilizaTabPrecoDiferenciada, ucUtilizaTabPrecoDiferenciada)
    CF_CAMPO(UtilizaPagamentoDiferenciado, ucUtilizaPagamentoDiferenciado)
    CF_CAMPO(UtilizaDescontoDiferenciado, ucUtilizaDescontoDiferenciado)
    CF_CAMPO(UtilizaQuantidadeDiferenciada, ucUtilizaQuantidadeDiferenciada)
    CF_CAMPO(TipoLimiteDesconto, ucTipoLimiteDesconto)
    CF_CAMPO(PermiteDescontoItemServico, ucPermiteDescontoItemServico)
    CF_CAMPO(CupomFiscalParametrosDiferenciados, ucCupomFiscalParametrosDiferenciados)
    CF_CAMPO(CupomFiscalConfirmarAbertura, ucCupomFiscalConfirmarAbertura)
    CF_CAMPO(CupomFiscalInformarCliente, ucCupomFiscalInformarCliente)
    CF_CAMPO(CupomFiscalInformarVendedor, ucCupomFiscalInformarVendedor)
    CF_CAMPO(CupomFiscalAvisarSaldoNegativo, ucCupomFiscalAvisarSaldoNegativo)
    CF_CAMPO(CupomFiscalBloquearEstoqueInsuficiente, ucCupomFiscalBloquearEstoqueInsuficiente)
    CF_CAMPO(CupomFiscalSolicitarCpfCnpj, ucCupomFiscalSolicitarCpfCnpj)
    CF_CAMPO(CupomFiscalExigirNomeCliente, ucCupomFiscalExigirNomeCliente)
    CF_CAMPO(CupomFiscalHabilitarDescontoUnitario, ucCupomFiscalHabilitarDescontoUnitario)
    CF_CAMPO(CupomFiscalVenderAoInformarProdServ, ucCupomFiscalVenderAoInformarProdServ)
    CF_CAMPO(CupomFiscalHabilitarFocoQuantidade, ucCupomFiscalHabilitarFocoQuantidade)
    CF_CAMPO(CupomFiscalHabilitarUsoLocalEstoque, ucCupomFiscalHabilitarUsoLocalEstoque)
    CF_CAMPO(CupomFiscalHabilitarAtualizacaoDados, ucCupomFiscalHabilitarAtualizacaoDados)
    CF_CAMPO(CupomFiscalConfirmarFinalizacaoPagto, ucCupomFiscalConfirmarFinalizacaoPagto)
    CF_CAMPO(CupomFiscalSugerirVendedorUsuario, ucCupomFiscalSugerirVendedorUsuario)
    CF_CAMPO(ConfiguracaoPAF_TipoFuncionamentoRede, ucConfiguracaoPAF_TipoFuncionamentoRede)
    CF_CAMPO(ConfiguracaoPAF_EquipamentoEmissorDAV, ucConfiguracaoPAF_EquipamentoEmissorDAV)
    CF_CAMPO(ConfiguracaoPAF_EmitePV, ucConfiguracaoPAF_EmitePV)
    CF_CAMPO(ConfiguracaoPAF_EmiteDAV, ucConfiguracaoPAF_EmiteDAV)
    CF_CAMPO(ConfiguracaoPAF_RegistroContaCliente, ucConfiguracaoPAF_RegistroContaCliente)
    CF_CAMPO(ConfiguracaoPAF_MinasLegal, ucConfiguracaoPAF_MinasLegal)
    CF_CAMPO(ConfiguracaoPAF_CupomMania, ucConfiguracaoPAF_CupomMania)
    CF_CAMPO(ConfiguracaoPAF_NotaLegal, ucConfiguracaoPAF_NotaLegal)
    CF_CAMPO(ConfiguracaoPAF_ParaibaLegal, ucConfiguracaoPAF_ParaibaLegal)
    CF_CAMPO(ConfiguracaoPAF_ImprimeCPF_CNPJ_Adquirente, ucConfiguracaoPAF_ImprimeCPF_CNPJ_Adquirente)
    CF_CAMPO(ConfiguracaoPAF_TrocoCartao, ucConfiguracaoPAF_TrocoCartao)
    CF_CAMPO(ConfiguracaoPAF_ConsultaPrecoTotalizacao, ucConfiguracaoPAF_ConsultaPrecoTotalizacao)
    CF_CAMPO(ConfiguracaoPAF_ConsultaPrecoPV, ucConfiguracaoPAF_ConsultaPrecoPV)
    CF_CAMPO(ConfiguracaoPAF_ConsultaPrecoDAV, ucConfiguracaoPAF_ConsultaPrecoDAV)
    CF_CAMPO(ConfiguracaoPAF_RecomporGT, ucConfiguracaoPAF_RecomporGT)
    CF_CAMPO(ConfiguracaoPAF_Encerrantes, ucConfiguracaoPAF_Encerrantes)
    CF_CAMPO(ConfiguracaoPAF_PostosCombustiveis, ucConfiguracaoPAF_PostosCombustiveis)
    CF_CAMPO(ConfiguracaoPAF_BaresRestaurantes, ucConfiguracaoPAF_BaresRestaurantes)
    CF_CAMPO(ConfiguracaoPAF_FarmaciaManipulacao, ucConfiguracaoPAF_FarmaciaManipulacao)
    CF_CAMPO(ConfiguracaoPAF_EmiteDAVOS, ucConfiguracaoPAF_EmiteDAVOS)
    CF_CAMPO(ConfiguracaoPAF_EmiteContaCliente, ucConfiguracaoPAF_EmiteContaCliente)
    CF_CAMPO(ConfiguracaoPAF_TransportePassageiros, ucConfiguracaoPAF_TransportePassageiros)
    CF_CAMPO(ConfiguracaoPAF_PostoPedagio, ucConfiguracaoPAF_PostoPedagio)
    CF_CAMPO(ConfiguracaoPAF_EstacionamentoMoteis, ucConfiguracaoPAF_EstacionamentoMoteis)
    CF_CAMPO(ConfiguracaoPAF_PrestServCinemasEspetaculos, ucConfiguracaoPAF_PrestServCinemasEspetaculos)
    CF_CAMPO(ConfiguracaoPAF_Perfil, ucConfiguracaoPAF_Perfil)
    CF_CAMPO(ConfiguracaoPAF_NotaManualTelaDiversa, ucConfiguracaoPAF_NotaManualTelaDiversa)
    CF_CAMPO(ConfiguracaoPAF_NotaManualTelaCupom, ucConfiguracaoPAF_NotaManualTelaCupom)
    CF_CAMPO(ConfiguracaoPAF_ImprimirCodBarrasPV, ucConfiguracaoPAF_ImprimirCodBarrasPV)
    CF_CAMPO(ConfiguracaoPAF_TrocoEntidade, ucConfiguracaoPAF_TrocoEntidade)
    CF_CAMPO(ConfiguracaoPAF_EmitirNFe, ucConfiguracaoPAF_EmitirNFe)
    CF_CAMPO(ConfiguracaoPAF_EmitirNFCe, ucConfiguracaoPAF_EmitirNFCe)
    CF_CAMPO(ConfiguracaoPAF_ImprimirMD5NFeNFCe, ucConfiguracaoPAF_ImprimirMD5NFeNFCe)
    CF_CAMPO(ConfiguracaoPAF_GerarArquivosFISCO, ucConfiguracaoPAF_GerarArquivosFISCO)
    CF_CAMPO(ConfiguracaoPAF_TransmitirRDZAutomaticamente, ucConfiguracaoPAF_TransmitirRDZAutomaticamente)
    CF_CAMPO(ConfiguracaoPAF_BloquearECFRDZPendentes, ucConfiguracaoPAF_BloquearECFRDZPendentes)
    CF_CAMPO(ConfiguracaoPAF_TransmitirEstoqueAutomaticamente, ucConfiguracaoPAF_TransmitirEstoqueAutomaticamente)
    CF_LISTA(LimiteDesconto, CCFDadosLimiteDesconto)

    static constexpr std::tuple membros{Membro{&Dados::m_LimiteDesconto, &Registro::pListaLimiteDesconto}};
};
