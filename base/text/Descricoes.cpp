#include "base/text/Descricoes.h"

#include <string_view>

#include "base/Codigos.h"

// Files and other programs depend on these texts as they are, missing accents and misspellings included.

namespace {

struct Descricao {
    int codigo;
    std::string_view texto;
};

std::string Procura(int codigo, std::initializer_list<Descricao> tabela, std::string_view padrao = {}) {
    for (const Descricao& linha : tabela) {
        if (linha.codigo == codigo)
            return std::string(linha.texto);
    }
    return std::string(padrao);
}

}  // namespace

std::string GetSiglaTipoProdutoServico(char codigo) {
    return Procura(codigo, {{TipoProdutoServico::Produto, "P"}, {TipoProdutoServico::Servico, "S"}});
}

std::string GetDescricaoTipoProdutoServico(char codigo) {
    return Procura(codigo, {{TipoProdutoServico::Produto, "Produto"}, {TipoProdutoServico::Servico, "Serviço"}});
}

std::string GetSiglaIPPT(char codigo) {
    return Procura(codigo, {{IPPT::Proprio, "P"}, {IPPT::Terceiros, "T"}});
}

std::string GetDescricaoIPPT(char codigo) {
    return Procura(codigo, {{IPPT::Proprio, "Proprio"}, {IPPT::Terceiros, "Terceiros"}});
}

std::string GetSiglaIAT(char codigo) {
    return Procura(codigo, {{IAT::Arredondamento, "A"}, {IAT::Truncamento, "T"}});
}

std::string GetSiglaTipoPessoa(char codigo) {
    return Procura(codigo, {{TipoPessoa::Fisica, "F"}, {TipoPessoa::Juridica, "J"}});
}

std::string GetDescricaoSituacaoTributaria(char codigo) {
    return Procura(codigo,
                   {{SituacaoTributaria::Tributado, "Tributado pelo ICMS"},
                    {SituacaoTributaria::Substituicao, "Substituicao tributaria"},
                    {SituacaoTributaria::Isento, "Isento"}},
                   "Nao tributado");
}

std::string GetSiglaIndicadorPagamento(uint8_t codigo) {
    return Procura(codigo, {{IndicadorPagamento::Parcela, "P"}, {IndicadorPagamento::Entrada, "E"}});
}

std::string GetDescricaoTipoPagamento(uint8_t codigo) {
    return Procura(codigo, {{TipoPagamento::Dinheiro, "Dinheiro"},
                            {TipoPagamento::Cheque, "Cheque"},
                            {TipoPagamento::TEF, "TEF"},
                            {TipoPagamento::Outro, "Outro"}});
}

std::string GetDescricaoSituacaoCupom(uint8_t codigo) {
    return Procura(codigo, {
                               {SituacaoCupom::NaoGravado, "Não Gravado"},
                               {SituacaoCupom::Emitido, "Emitido"},
                               {SituacaoCupom::Cancelado, "Cancelado"},
                               {SituacaoCupom::NotaFiscal, "Nota Fiscal"},
                               {SituacaoCupom::NotaFiscalCupomCancelado, "NF c/ CF Cancelado"},
                               {SituacaoCupom::NFCe, "NFC-e"},
                           });
}

std::string GetDescricaoSituacaoItem(uint8_t codigo) {
    return Procura(codigo, {{SituacaoItem::Emitido, "Emitido"}, {SituacaoItem::Cancelado, "Cancelado"}});
}

std::string GetDescricaoOrigemVenda(uint8_t codigo) {
    return Procura(codigo, {
                               {OrigemVenda::Caixa, "Caixa"},
                               {OrigemVenda::PreVenda, "PV"},
                               {OrigemVenda::DAV, "DAV"},
                               {OrigemVenda::TelaRVM, "Tela RVM"},
                               {OrigemVenda::DAVOS, "DAV-OS"},
                               {OrigemVenda::NotaAvulsa, "NF Avulsa"},
                               {OrigemVenda::NotaManual, "Nota Manual"},
                               {OrigemVenda::TelaCupom, "Tela Cupom"},
                           });
}

std::string GetDescricaoTipoMovimentoCaixa(uint8_t codigo) {
    return Procura(codigo, {{TipoMovimentoCaixa::Sangria, "Sangria"},
                            {TipoMovimentoCaixa::Suprimento, "Suprimento"},
                            {TipoMovimentoCaixa::AberturaDia, "Abertura do dia"},
                            {TipoMovimentoCaixa::SangriaCheque, "Sangria de Cheque"}});
}

std::string GetDescricaoTipoParcelamentoTEF(uint8_t codigo) {
    return Procura(codigo, {{TipoParcelamentoTEF::Estabelecimento, "Parcelado Estabelecimento"},
                            {TipoParcelamentoTEF::Emissor, "Parcelado Emissor"}});
}

std::string GetDescricaoSituacaoTransacaoTEF(uint8_t codigo) {
    return Procura(codigo, {{SituacaoTransacaoTEF::AguardandoConfirmacao, "Aguardando Confirmação"},
                            {SituacaoTransacaoTEF::Confirmada, "Transação Confirmada"},
                            {SituacaoTransacaoTEF::ComprovanteImpresso, "Comprovante Impresso"},
                            {SituacaoTransacaoTEF::Cancelada, "Transação Cancelada"}});
}

std::string GetDescricaoTipoTransacaoTEF(uint8_t codigo) {
    return Procura(codigo,
                   {
                       {TipoTransacaoTEF::Administrativa, "Outra operação administrativa"},
                       {TipoTransacaoTEF::Fechamento, "Fechamento / Finalização"},
                       {TipoTransacaoTEF::CreditoVista, "Crédito - Vista"},
                       {TipoTransacaoTEF::CreditoParceladoEstabelecimento, "Crédito - Parcelado Estabelecimento"},
                       {TipoTransacaoTEF::CreditoParceladoEmissor, "Crédito - Parcelado Emissor"},
                       {TipoTransacaoTEF::PreAutorizacao, "Pré-autorizacao com cartão de crédito"},
                       {TipoTransacaoTEF::DebitoVista, "Débito - Vista"},
                       {TipoTransacaoTEF::DebitoPreDatado, "Débito - Pré-datado"},
                       {TipoTransacaoTEF::DebitoParceladoEstabelecimento, "Débito - Parcelado Estabelecimento"},
                       {TipoTransacaoTEF::DebitoPreDatadoForcado, "Débito - Pré-datado forçado"},
                       {TipoTransacaoTEF::OutroCartao, "Outro tipo de cartão"},
                       {TipoTransacaoTEF::CDC, "CDC / débito parcelado pelo Emissor"},
                       {TipoTransacaoTEF::ConsultaCDC, "Consulta CDC / débito parcelado pelo Emissor"},
                       {TipoTransacaoTEF::Voucher, "Voucher / PAT"},
                       {TipoTransacaoTEF::ConsultaCheque, "Consulta de cheque"},
                       {TipoTransacaoTEF::GarantiaCheque, "Garantia de cheque"},
                       {TipoTransacaoTEF::NaoDefinido, "Não definido(a operação não foi concluída"},
                   });
}

std::string GetDescricaoTipoReducaoZ(uint8_t codigo) {
    return Procura(codigo, {{TipoReducaoZ::Comando, "Comando"}, {TipoReducaoZ::Automatica, "Automatica"}});
}

std::string GetDescricaoManualAutomatico(uint8_t codigo) {
    return Procura(codigo, {{ManualAutomatico::Manual, "Manual"}, {ManualAutomatico::Automatico, "Automatico"}});
}

std::string GetDescricaoTipoOperacao(uint16_t codigo) {
    return Procura(codigo, {
                               {TipoOperacao::AberturaDia, "Abertura do Dia"},
                               {TipoOperacao::LeituraX, "Leitura X"},
                               {TipoOperacao::Suprimento, "Suprimento"},
                               {TipoOperacao::Sangria, "Sangria"},
                               {TipoOperacao::AberturaCupom, "Abertura CF"},
                               {TipoOperacao::CancelamentoCupomAnterior, "Cancelamento CF Anterior"},
                               {TipoOperacao::CupomCancelado, "CF Cancelado"},
                               {TipoOperacao::LeituraMemoriaFiscalData, "LMF Data"},
                               {TipoOperacao::LeituraMemoriaFiscalReducaoZ, "LMF Reducao Z"},
                               {TipoOperacao::Suporte, "Suporte ZQ"},
                               {TipoOperacao::FinalizacaoCupom, "Finalização CF"},
                               {TipoOperacao::ComprovanteVinculado, "CNF Vinculado"},
                               {TipoOperacao::FechamentoDia, "Fechamento do Dia"},
                               {TipoOperacao::FechamentoDiaErro, "Fechamento do Dia : Erro"},
                               {TipoOperacao::FechamentoDiaOk, "Fechamento do Dia : OK"},
                               {TipoOperacao::MapaResumoErro, "Mapa Resumo : Erro"},
                               {TipoOperacao::MapaResumoOk, "Mapa Resumo : OK"},
                               {TipoOperacao::InformacaoMapaResumo, "INF Mapa Resumo"},
                               {TipoOperacao::InformacaoMapaResumoErro, "INF Mapa Resumo : Erro"},
                               {TipoOperacao::RelatorioTipo60Erro, "REL Tipo 60 : Erro Processo"},
                               {TipoOperacao::TrocaOperador, "Troca de Operador"},
                               {TipoOperacao::SangriaCheque, "Sangria Cheque"},
                               {TipoOperacao::RelatorioGerencial, "Rel.Gerencial"},
                               {TipoOperacao::RelatorioTEF, "Rel.Gerencial: TEF"},
                               {TipoOperacao::RelatorioParametros, "Rel.Gerencial: Parâmetros Configuração"},
                               {TipoOperacao::RelatorioDAV, "Rel.Gerencial: Impressão de DAV"},
                               {TipoOperacao::RelatorioMeiosPagamento, "Rel.Gerencial: Meios de Pagto."},
                               {TipoOperacao::RelatorioDAVsEmitidos, "Rel.Gerencial: DAV Emitidos"},
                               {TipoOperacao::RelatorioDAVOSEmitidos, "Rel.Gerencial: DAV-OS Emitidos"},
                               {TipoOperacao::RelatorioIdentificacaoPAF, "Rel.Gerencial: Identificação PAF-ECF"},
                               {TipoOperacao::RelatorioPromissoria, "Rel.Gerencial: Promissória"},
                               {TipoOperacao::ComprovanteCredito, "Comprovante de Crédito"},
                               {TipoOperacao::RelatorioDAVOS, "Rel.Gerencial: Impressão de DAV-OS"},
                               {TipoOperacao::ReconstituiControlePAF, "Reconstitui controle PAF"},
                           });
}

std::string GetDescricaoTipoTotalizador(uint8_t codigo) {
    return Procura(codigo, {
                               {TipoTotalizador::Geral, "Geral"},
                               {TipoTotalizador::OperacaoNaoFiscal, "Parcial Não Fiscal"},
                               {TipoTotalizador::DescontoNaoFiscal, "Desconto Não Fiscal"},
                               {TipoTotalizador::AcrescimoNaoFiscal, "Acréscimo Não Fiscal"},
                               {TipoTotalizador::CancelamentoNaoFiscal, "Cancelamento Não Fiscal"},
                               {TipoTotalizador::AliquotaICMS, "Parcial Tributado ICMS"},
                               {TipoTotalizador::IsencaoICMS, "Isenção ICMS"},
                               {TipoTotalizador::NaoIncidenciaICMS, "Não Incidência ICMS"},
                               {TipoTotalizador::SubstituicaoICMS, "Substituição Tributária ICMS"},
                               {TipoTotalizador::DescontoICMS, "Desconto ICMS"},
                               {TipoTotalizador::AcrescimoICMS, "Acréscimo ICMS"},
                               {TipoTotalizador::CancelamentoICMS, "Cancelamento ICMS"},
                               {TipoTotalizador::AliquotaISSQN, "Parcial Tributado ISSQN"},
                               {TipoTotalizador::IsencaoISSQN, "Isenção ISSQN"},
                               {TipoTotalizador::NaoIncidenciaISSQN, "Não Incidência ISSQN"},
                               {TipoTotalizador::SubstituicaoISSQN, "Substituição Tributária ISSQN"},
                               {TipoTotalizador::DescontoISSQN, "Desconto ISSNQ"},
                               {TipoTotalizador::AcrescimoISSQN, "Acréscimo ISSNQ"},
                               {TipoTotalizador::CancelamentoISSQN, "Cancelamento ISSQN"},
                           });
}

std::string GetDescricaoTipoMensagem(uint8_t codigo, bool abreviada) {
    return Procura(codigo, {
                               {TipoMensagem::Erro, abreviada ? "E \t\t" : "Erro"},
                               {TipoMensagem::Aviso, abreviada ? "A \t" : "Aviso"},
                               {TipoMensagem::Informacao, abreviada ? "I " : "Informação"},
                               {TipoMensagem::Cabecalho, abreviada ? "C \t\t\t" : "Cabeçalho"},
                               {TipoMensagem::Recuo, "\t"},
                               {TipoMensagem::RecuoDuplo, "\t\t"},
                           });
}

std::string GetDescricaoSimNao(bool valor) {
    return valor ? "Sim" : "Não";
}

std::string GetDescricaoTrueFalse(bool valor) {
    return valor ? "true" : "false";
}
