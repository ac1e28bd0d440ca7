/*
 * Prints the printer's X and fiscal-memory readings, turns its last Z reduction into a stored
 * daily summary and a file for the tax office, and words the warnings about files still to be
 * sent. A summary starts from one printer record: CarregarDadosMapaResumo reads it, the general
 * data go in first with their gaps filled from the operation log, and the helpers of the unnamed
 * namespace then add counters and totals. GravarMapaResumo has to write its first log entry before
 * that, because the log search looks for it. Failures are told through the connection's last
 * error, which the methods share.
 */
#include <ranges>

#include "base/Codigos.h"
#include "base/Trace.h"
#include "base/money/Moeda.h"
#include "base/text/CampoTexto.h"
#include "data/records/RegistrosComuns.h"
#include "data/records/estoque/CFDadosCtrlEstoque.h"
#include "data/records/maparesumo/CFDadosMapaResumo.h"
#include "data/records/maparesumo/ConsultaMapaResumo.h"
#include "data/records/maparesumo/ContagemCRZ.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "data/records/mestre/ContadoresECF.h"
#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/devices/ecf/MsgAcessoECF.h"
#include "ui/sale/util/Extenso.h"
#include "xml/CFGeradorXMLReducaoZFisco.h"

namespace {

using ReducaoZ = REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z;

// Beyond these, the warning of unsent files sends the user to the supplier.
constexpr uint32_t kReducoesPendentesToleradas = 4;
// The day itself still counts as in time: on the 10th the stock warning is a plain reminder, on
// the 11th it also names the supplier.
constexpr int kUltimoDiaEnvioEstoque = 10;
constexpr std::string_view kProcureFornecedor = "VERIFIQUE COM O FORNECEDOR DO PROGRAMA A SOLUÇÃO DA PENDÊNCIA. \n";

// Views the filled part of a fixed array of the printer's record. The count comes from the
// printer, so it is held to the array's size: a count of 12 over 10 places gives 10 elements, a
// count of 3 gives 3. The span points into the record, which must outlive it.
template <class T, size_t N>
std::span<const T> Usados(const T (&todos)[N], size_t quantidade) {
    return {todos, std::min(quantidade, N)};
}

void AdicionaContador(CCFDadosMapaResumo* mapa, uint8_t tipo, uint32_t valor) {
    CCFDadosMapaResumoContador contador;
    contador.SetTipo(tipo);
    contador.SetValor(valor);
    mapa->AdicionaContador(contador);
}

// The two loops add several counters under one type, with nothing but type and value in each, so
// their order in the list is the one thing that tells them apart. It must stay the order of the
// printer's arrays.
void AdicionaContadoresMapaResumo(CCFDadosMapaResumo* mapa, const ReducaoZ& z) {
    AdicionaContador(mapa, TipoContador::GNF, z.ulContadorNaoFiscal);
    AdicionaContador(mapa, TipoContador::CCF, z.ulContadorCupomFiscal);
    AdicionaContador(mapa, TipoContador::GRG, z.ulContadorRelatorioGerencial);
    AdicionaContador(mapa, TipoContador::CFD, z.ulContadorFitaDetalhe);
    AdicionaContador(mapa, TipoContador::NFC, z.usNaoFiscaisCancelados);
    AdicionaContador(mapa, TipoContador::CFC, z.usCuponsCancelados);
    AdicionaContador(mapa, TipoContador::CDC, z.usComprovantesCredito);
    AdicionaContador(mapa, TipoContador::NCN, z.usComprovantesCreditoNaoEmitidos);
    AdicionaContador(mapa, TipoContador::CCDC, z.usComprovantesCreditoCancelados);
    for (const uint16_t valor : Usados(z.usContadorTotalizadorNaoFiscal, z.usQuantidadeContadoresNaoFiscais))
        AdicionaContador(mapa, TipoContador::TotalizadorNaoFiscal, valor);
    for (const uint16_t valor : Usados(z.usContadorRelatorio, z.usQuantidadeContadoresRelatorio))
        AdicionaContador(mapa, TipoContador::RelatorioGerencial, valor);
}

void AdicionaTotalizador(CCFArray<CCFDadosMapaResumoTotalizador>& lista, uint8_t tipo, CURRENCY valor,
                         CURRENCY aliquota, std::string_view descricao = {}) {
    CCFDadosMapaResumoTotalizador totalizador;
    // Numbered from 1 within its own list, so the non-fiscal, ICMS and ISSQN totals each have
    // their own sequence. It is taken before the insertion, and its 8 bits hold up to 255 entries
    // a list.
    totalizador.SetSequencia(static_cast<uint8_t>(lista.GetSize() + 1));
    totalizador.SetTipo(tipo);
    totalizador.SetValor(valor);
    totalizador.SetAliquota(aliquota);
    totalizador.SetDescricao(descricao);
    lista.Adiciona(totalizador);
}

// What lies between gross and net sales. Non-fiscal discounts and cancellations are not part of
// it, and surcharges do not enter either figure here.
CURRENCY Deducoes(const ReducaoZ& z) {
    return z.vDescontoICMS + z.vDescontoISSQN + z.vCancelamentoICMS + z.vCancelamentoISSQN;
}

// For a printer that does not report it.
CURRENCY CalculaVendaBruta(const ReducaoZ& z) {
    // The parts are already free of discounts and cancellations, so these are added back to reach
    // the gross. Exempt 10, taxed 90, discounts 5 and cancellations 15 give 10 + 90 + 20 = 120,
    // from which the net sale later comes out as 100.
    CURRENCY bruta = z.vIsentoICMS + z.vIsentoISSQN + z.vNaoTributadoICMS + z.vNaoTributadoISSQN + z.vSubstituicaoICMS +
                     z.vSubstituicaoISSQN + Deducoes(z);
    for (const ReducaoZ::Aliquota& aliquota : Usados(z.TotalizadorAliquota, z.usQuantidadeAliquotas))
        bruta += aliquota.vValor;
    return bruta;
}

void AdicionaTotalizadoresMapaResumo(CCFDadosMapaResumo* mapa, const ReducaoZ& z) {
    mapa->SetTotalizadorGeral(z.vGrandeTotal);
    // Zero stands for "not reported". A day without any movement has zero in every part too, so
    // the calculation gives the same zero.
    mapa->SetVendaBruta(z.vVendaBruta != 0 ? z.vVendaBruta : CalculaVendaBruta(z));
    // Reads the gross sale back from the summary, so it must follow the line that sets it,
    // whichever of the two sources that took.
    mapa->SetVendaLiquida(mapa->GetVendaBruta() - Deducoes(z));
    mapa->SetTotalizadorIsencaoICMS(z.vIsentoICMS);
    mapa->SetTotalizadorIsencaoISSQN(z.vIsentoISSQN);
    mapa->SetTotalizadorNaoIncidenciaICMS(z.vNaoTributadoICMS);
    mapa->SetTotalizadorNaoIncidenciaISSQN(z.vNaoTributadoISSQN);
    mapa->SetTotalizadorSubstituicaoICMS(z.vSubstituicaoICMS);
    mapa->SetTotalizadorSubstituicaoISSQN(z.vSubstituicaoISSQN);
    mapa->SetTotalizadorDescontoICMS(z.vDescontoICMS);
    mapa->SetTotalizadorDescontoISSQN(z.vDescontoISSQN);
    mapa->SetTotalizadorDescontoNF(z.vDescontoNaoFiscal);
    mapa->SetTotalizadorAcrescimoICMS(z.vAcrescimoICMS);
    mapa->SetTotalizadorAcrescimoISSQN(z.vAcrescimoISSQN);
    mapa->SetTotalizadorAcrescimoNF(z.vAcrescimoNaoFiscal);
    mapa->SetTotalizadorCancelamentoICMS(z.vCancelamentoICMS);
    mapa->SetTotalizadorCancelamentoISSQN(z.vCancelamentoISSQN);
    mapa->SetTotalizadorCancelamentoNF(z.vCancelamentoNaoFiscal);

    for (const ReducaoZ::NaoFiscal& total : Usados(z.TotalizadorNaoFiscal, z.usQuantidadeTotalizadoresNaoFiscais))
        AdicionaTotalizador(*mapa->GetPtrListaTotalizadorNF(), TipoTotalizador::OperacaoNaoFiscal, total.vValor, 0,
                            VeCampo(total.szNome));
    for (const ReducaoZ::Aliquota& total : Usados(z.TotalizadorAliquota, z.usQuantidadeAliquotas)) {
        // The flag of each rate decides the list as well as the type, and with the list the
        // sequence: rates that the printer mixes in one array are numbered separately for each
        // tax.
        if (total.cISSQN)
            AdicionaTotalizador(*mapa->GetPtrListaTotalizadorISSQN(), TipoTotalizador::AliquotaISSQN, total.vValor,
                                total.vAliquota);
        else
            AdicionaTotalizador(*mapa->GetPtrListaTotalizadorICMS(), TipoTotalizador::AliquotaICMS, total.vValor,
                                total.vAliquota);
    }
}

}  // namespace

// Common gate of the printed readings. It empties the last error first, so that what is found
// there afterwards belongs to this operation, and looks for an open coupon before it looks at the
// paper.
bool CCFAcessoECF::PodeImprimirLeitura() {
    GetConexoes()->GetUltimoErro()->Limpar();
    return ExisteCupomFiscalAberto() ? SetAviso(Msg::CupomAbertoImpedeOperacao)
                                     : VerificaPapel(/*recusarPoucoPapel=*/true);
}

bool CCFAcessoECF::LeituraX() {
    // The chain stops at its first failure, so a reading enters the log only after the printer has
    // accepted it. It also means that a false result can come from the log, with the paper already
    // printed.
    return PodeImprimirLeitura() && Impressora(m_impressora.LeituraX()) && GravaLogOperacao(TipoOperacao::LeituraX);
}

// The type says how both limits are to be read, and also under which operation the reading is
// logged.
bool CCFAcessoECF::ImprimirLMF(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo, bool simplificada) {
    return PodeImprimirLeitura() && Impressora(m_impressora.ImprimirLMF(primeiro, ultimo, tipo, simplificada)) &&
           GravaLogOperacao(tipo == TipoIntervalo::Data ? TipoOperacao::LeituraMemoriaFiscalData
                                                        : TipoOperacao::LeituraMemoriaFiscalReducaoZ);
}

// Tells whether the day of the printer's last reduction still lacks its summary. False also covers
// a company with no start date, a day before that start, and a query that fails, so true is given
// only when the absence has been confirmed.
bool CCFAcessoECF::VerificaGravacaoMapaResumo() {
    const uint32_t inicioOperacao = m_mestreFilial.GetDataInicioOperacaoECF();
    if (inicioOperacao == 0)
        return false;
    const uint32_t dia = GetDataMovimentoUltimaReducaoZ();
    // Both ends of the period are the same day, so one summary found for this printer and branch
    // is enough to make the answer false.
    const _REG_CF_FILTRO_MAPA_RESUMOPS filtro{.ulPonteiroFilial = m_emissor.GetPonteiroFilial(),
                                              .ulPonteiroECF = m_emissor.GetPonteiroECF(),
                                              .ulDataInicial = dia,
                                              .ulDataFinal = dia};
    CCFDono<_REG_CF_LISTA_CHAVE_COMPOSTAPS> mapas;
    // The date test comes first and spares the query: with a start of 20240301 and a last
    // reduction of 20240229 nothing is searched.
    return dia >= inicioOperacao && Succeeded(GetConexoes()->BuscaPonteirosMapaResumo(filtro, &mapas)) &&
           mapas.ulQuantidade == 0;
}

bool CCFAcessoECF::GravarMapaResumo() {
    // Must come before the summary is loaded: GetInfoLogCOOCupons takes the reduction's COO from
    // an entry of this type when the printer gives none.
    if (!GravaLogOperacao(TipoOperacao::InformacaoMapaResumo, nullptr, /*usarUltimaDataMovimento=*/true))
        return false;
    CCFDadosMapaResumo mapa;
    if (!CarregarDadosMapaResumo(&mapa)) {
        CopiaLogOperacao(TipoOperacao::InformacaoMapaResumoErro);
        return SetAviso(Msg::MapaResumoNaoMontado);
    }
    // The file can be made again from the stored summary, so its failure stops nothing.
    GeraArquivoReducaoZFisco(mapa);
    if (uint64_t chave = 0; Failed(GetConexoes()->GravaMapaResumo(0, &mapa, &chave))) {
        CopiaLogOperacao(TipoOperacao::MapaResumoErro);
        return SetAviso(Msg::MapaResumoNaoGravado);
    }
    // The outcome is logged as a copy of the entry made at the start, under another type, as are
    // the two failures above.
    return CopiaLogOperacao(TipoOperacao::MapaResumoOk);
}

// The day is marked as closed only once its summary is stored; any failure before that leaves the
// mark out.
bool CCFAcessoECF::ExecutaGravacaoMapaResumo() {
    return GravarMapaResumo() && CopiaLogOperacao(TipoOperacao::FechamentoDiaOk);
}

bool CCFAcessoECF::CarregarDadosMapaResumo(CCFDadosMapaResumo* mapa) {
    ReducaoZ z{};
    // The summary is emptied only after this read succeeds, so a printer that does not answer
    // leaves the caller's object as it was. The error of the read itself is replaced by the
    // message set here.
    if (!m_impressora.DadosUltimaReducaoZ(&z)) {
        GetConexoes()->GetUltimoErro()->Limpar();
        return SetAviso(Msg::ReducaoZNaoLidaDoECF);
    }
    mapa->Limpar();
    // A failure to read the log stops here with the general data already in the summary, but
    // without counters or totals.
    if (!AdicionaInfoGeralMapaResumo(mapa, z))
        return false;
    AdicionaContadoresMapaResumo(mapa, z);
    AdicionaTotalizadoresMapaResumo(mapa, z);
    return true;
}

// Copies what the printer reported, zeros included, and then has the log replace the zeros among
// the COOs. The movement date must be set before that last call, which searches the log by it.
bool CCFAcessoECF::AdicionaInfoGeralMapaResumo(CCFDadosMapaResumo* mapa, const ReducaoZ& z) {
    mapa->SetDataMovimentacao(z.ulDataMovimento);
    mapa->SetDataEmissao(z.ulDataReducao);
    mapa->SetHoraEmissao(z.ulHoraReducao);
    mapa->SetModoReducao(z.cModoReducao);
    mapa->SetPonteiroECF(m_emissor.GetPonteiroECF());
    mapa->SetPonteiroFilial(m_emissor.GetPonteiroFilial());
    mapa->SetCOOReducaoZ(z.ulCOOReducaoZ);
    mapa->SetCRO(z.usCRO);
    mapa->SetCRZ(z.usCRZ);
    mapa->SetCOOInicial(z.ulCOOInicial);
    mapa->SetCOOFinal(z.ulCOOFinal);
    mapa->SetOrigem(OrigemMapaResumo::ReducaoZ);
    return GetInfoLogCOOCupons(mapa);
}

// Takes the moment of the reduction from the log, and the COOs that the printer does not report.
bool CCFAcessoECF::GetInfoLogCOOCupons(CCFDadosMapaResumo* mapa) {
    CCFArray<CCFDadosControleEmissorECF> log;
    // The search below counts on the entries coming in the order of their recording: the first
    // opening is sought from the front, the last closing from the back.
    if (!BuscaLog({.ulDataInicio = mapa->GetDataMovimentacao(), .cOrdemGravacao = 1}, log))
        return false;

    const auto abertura =
        std::ranges::find(log, TipoOperacao::AberturaDia, &CCFDadosControleEmissorECF::GetTipoOperacao);
    // The COO before the opening's, as the printer counts it: its last before 1.
    if (mapa->GetCOOInicial() == 0 && abertura != log.end() && abertura->GetNumeroCOO() != 0)
        mapa->SetCOOInicial(ContadorAntes(ContadorECF::COO, abertura->GetNumeroCOO()));

    bool achouFechamento = false;
    // Walking backwards makes the latest entry win. The last closing replaces the date and hour
    // given by the printer, and the flag keeps earlier closings from replacing them again; without
    // a closing the printer's own stay.
    for (const CCFDadosControleEmissorECF& entrada : log | std::views::reverse) {
        if (entrada.GetTipoOperacao() == TipoOperacao::FechamentoDia && !achouFechamento) {
            mapa->SetDataEmissao(entrada.GetDataRegistro());
            mapa->SetHoraEmissao(entrada.GetHoraRegistro());
            achouFechamento = true;
        }
        // The entry must lie after the day's first COO, which is why that one is settled above.
        // With a first COO of 120, an entry at 118 is passed over and one at 175 is taken; the COO
        // is then no longer 0, so older entries are ignored.
        if (entrada.GetTipoOperacao() == TipoOperacao::InformacaoMapaResumo && mapa->GetCOOReducaoZ() == 0 &&
            ContadorPosterior(ContadorECF::COO, entrada.GetNumeroCOO(), mapa->GetCOOInicial()))
            mapa->SetCOOReducaoZ(entrada.GetNumeroCOO());
    }

    // These defaults need the reduction's COO, so they come after the walk. With no opening in the
    // log and a reduction at 310, both first and last become 310.
    if (mapa->GetCOOFinal() == 0)
        mapa->SetCOOFinal(mapa->GetCOOReducaoZ());
    if (mapa->GetCOOInicial() == 0 && abertura == log.end())
        mapa->SetCOOInicial(mapa->GetCOOReducaoZ());
    GravaTrace("COO inicial e final: %d - %d", mapa->GetCOOInicial(), mapa->GetCOOFinal());
    return true;
}

bool CCFAcessoECF::GeraArquivoReducaoZFisco(const CCFDadosMapaResumo& mapa) {
    // With the option off there is nothing to make, and that counts as success.
    if (m_mestreFilial.GetConfiguracaoPAF_GerarArquivosFISCO() != OpcaoPAF::Sim)
        return true;
    CCFGeradorXMLReducaoZFisco gerador;
    gerador.SetConexoes(GetConexoes());
    return Succeeded(gerador.Inicializa(GetDadosInicializa())) && gerador.SetDadosMapaResumo(mapa) &&
           gerador.GeraArquivoReducaoZ();
}

bool CCFAcessoECF::GeraArquivoEstoqueFisco() {
    if (m_mestreFilial.GetConfiguracaoPAF_GerarArquivosFISCO() != OpcaoPAF::Sim)
        return true;
    CCFDataEx mesAnterior = CCFDataEx::Hoje();
    mesAnterior.SomaMeses(-1);
    // Works through data services opened for this call with local off, not through the connection
    // that the other methods use.
    CCFBufferDados servidor;
    return Succeeded(servidor.Inicializa(GetDadosInicializa(), /*local=*/false)) &&
           Succeeded(servidor.GerarArquivoXMLEstoque(m_emissor.GetPonteiroFilial(), mesAnterior.GetData()));
}

// The result is true on every path, so the notice and the last error carry the answer. An empty
// notice means nothing pending or a failed read, and in the second case the last error holds the
// message.
bool CCFAcessoECF::VerificaPendenciasEnvioRDZ(std::string& aviso) {
    aviso.clear();
    CCFBufferDados* dados = GetConexoes();
    const std::string serial = m_emissor.GetNumeroSerial();
    uint32_t enviado = 0;
    if (Failed(dados->LeCRZEnvioFisco(serial, &enviado))) {
        dados->GetUltimoErro()->SetCodigoErro(Msg::CRZEnviadoNaoLido);
        return true;
    }
    CCFDadosMapaResumo ultima;
    // Only the CRZ is used from this summary, and it is set before the log is searched, so a
    // failure in the log does not take it away.
    CarregarDadosMapaResumo(&ultima);
    // A printer that has sent nothing has every reduction pending from its first, the oldest, however many lie
    // between, as the fiscal menu sends them.
    uint32_t pendentes = CRZPosterior(ultima.GetCRZ(), enviado) ? ReducoesAte(enviado, ultima.GetCRZ()) : 0;
    if (enviado == 0 && ultima.GetCRZ() != 0) {
        ReducoesDoECF reducoes;
        if (Failed(LeReducoesDoECF(*dados, m_emissor, &reducoes))) {
            dados->GetUltimoErro()->SetCodigoErro(Msg::ReducaoZNaoLidaDoECF);
            return true;
        }
        // Without a known first reduction, the last one alone counts as pending.
        const uint32_t primeiro = reducoes.primeiro == 0 ? ultima.GetCRZ() : reducoes.primeiro;
        // The count leaves out its starting point, which is right after a reduction already sent;
        // here the first has not gone either, hence the 1. From 1 to 3 there are 2 + 1 = 3
        // pending, and a lone reduction gives 0 + 1 = 1.
        pendentes = ReducoesAte(primeiro, ultima.GetCRZ()) + 1;
    }
    if (pendentes == 0)
        return true;
    aviso = Formata(
        "HÁ %d (%s) ARQUIVOS COM INFORMAÇÕES DA REDUÇÃO Z DO PAF-ECF PENDENTES DE TRANSMISSÃO AO FISCO. \n"
        "O CONTRIBUINTE PODE TRANSMITIR OS ARQUIVOS PELO MENU FISCAL POR MEIO DO COMANDO "
        "‘Envio ao FISCO-REDUÇÃO Z’. \n",
        pendentes, NumeroPorExtenso(InteiroParaCY(pendentes)));
    // Four pending files give the plain notice, five add the advice to call the supplier.
    if (pendentes > kReducoesPendentesToleradas)
        aviso += kProcureFornecedor;
    return true;
}

// Follows the same convention as the reductions: the result is true even when the control record
// cannot be read, with the notice empty and the message in the last error.
bool CCFAcessoECF::VerificaPendenciasEnvioEstoque(std::string& aviso) {
    aviso.clear();
    CCFDadosCtrlEstoque controle;
    if (Failed(GetConexoes()->LeCtrlEstoque(m_emissor.GetPonteiroFilial(), &controle))) {
        GetConexoes()->GetUltimoErro()->SetCodigoErro(Msg::ControleEstoqueNaoLido);
        return true;
    }
    const CCFDataEx hoje = CCFDataEx::Hoje();
    // A copy, because SomaMeses changes the date in place and today's day of the month is still
    // needed further down.
    CCFDataEx mesAnterior = hoje;
    mesAnterior.SomaMeses(-1);
    if (controle.GetMesAnoEnvioEstoque() == mesAnterior.GetData())
        return true;
    aviso =
        "HÁ UM ARQUIVO COM INFORMAÇÕES DO ESTOQUE MENSAL DO ESTABELECIMENTO PENDENTE DE TRANSMISSÃO AO FISCO. \n"
        "O CONTRIBUINTE PODE TRANSMITIR O ARQUIVO PELO MENU FISCAL POR MEIO DO COMANDO ‘Envio ao FISCO-ESTOQUE’. \n";
    if (hoje.GetDia() > kUltimoDiaEnvioEstoque)
        aviso += kProcureFornecedor;
    return true;
}
