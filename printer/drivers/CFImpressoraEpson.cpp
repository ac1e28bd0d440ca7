// Settings, documents and programming. What is read from the printer is in CFImpressoraEpsonLeituras.cpp.
#include "printer/drivers/CFImpressoraEpson.h"

#include <algorithm>

#include "base/IdentidadePAF.h"
#include "base/settings/CFAcessoRegistry.h"
#include "base/text/Campos.h"
#include "printer/FormatoImpressora.h"

using namespace FormatoImpressora;

namespace {

constexpr uint32_t kSemFuncaoEstado = 0xFFF0;

// Of the printer's own return codes: one, or a run of them.
struct Faixa {
    uint32_t primeiro;
    uint32_t ultimo = primeiro;
};

// clang-format off
const std::pair<ErroImpressora, std::vector<Faixa>> kCodigos[] = {
    {ErroImpressora::FuncaoAusente, {{kSemFuncaoEstado}}},
    {ErroImpressora::NaoSuportado, {{0x0201, 0x0202}, {0x0307}, {0x0E09}}},
    {ErroImpressora::Comunicacao, {{0x0217}}},
    {ErroImpressora::ParametroInvalido,
     {{0x0203, 0x0210}, {0x0212, 0x0215}, {0x030A}, {0x030C}, {0x050D}, {0x0510}, {0x0513, 0x0517}, {0x051A, 0x051D},
      {0x051F}, {0x0702, 0x0703}, {0x0808}, {0x0901, 0x0907}, {0x0909}, {0x0914, 0x0915}, {0x0A03, 0x0A07},
      {0x0A0B, 0x0A0C}, {0x0A0E}, {0x0A16}, {0x0A1A, 0x0A1B}, {0x0A1E}, {0x0A20, 0x0A24}, {0x0E02}, {0x0E04}, {0x0E10},
      {0x0E12}, {0x0E1C, 0x0E1E}, {0x3001, 0x3002}}},
    {ErroImpressora::ComandoRecusado,
     {{0x0101, 0x0102}, {0x0106, 0x0108}, {0x0302}, {0x0308}, {0x030B}, {0x050C}, {0x0518, 0x0519}, {0x051E}, {0x0701},
      {0x0801, 0x0802}, {0x0804}, {0x0806, 0x0807}, {0x080B, 0x080F}, {0x0911, 0x0913}, {0x0A01, 0x0A02},
      {0x0A08, 0x0A0A}, {0x0A0F}, {0x0A11}, {0x0A15}, {0x0A17, 0x0A19}, {0x0A1C, 0x0A1D}, {0x0A1F}, {0x0A25, 0x0A2B},
      {0x0E01}, {0x0E03}, {0x0E05, 0x0E08}, {0x0E0F}, {0x0E11}, {0x0E14}, {0x0E16}, {0x0E18, 0x0E1B},
      {0x3003, 0x3009}}},
    {ErroImpressora::Execucao,
     {{0x0001}, {0x0003}, {0x0211}, {0x030E}, {0x0A12, 0x0A14}, {0x0E0A}, {0x0E0C, 0x0E0E}, {0x0E13}}},
    {ErroImpressora::ConfiguracaoAusente, {{0x0002}}},
    {ErroImpressora::FormaPagamentoNaoProgramada, {{0x050E, 0x050F}, {0x0908}, {0x090C}, {0x0E0B}}},
    {ErroImpressora::PagamentoIncompleto, {{0x0805}}},
    {ErroImpressora::AliquotaNaoProgramada, {{0x0520, 0x0521}, {0x090F, 0x0910}}},
    {ErroImpressora::TotalizadorNaoProgramado, {{0x0E15}, {0x0E17}}},
    {ErroImpressora::OperacaoNaoPermitida, {{0x0401}, {0x0605}, {0x0608}}},
    {ErroImpressora::FimPapel, {{0x0304, 0x0305}}},
    {ErroImpressora::Relogio, {{0x0501, 0x0503}}},
    {ErroImpressora::EmErro, {{0x0301}, {0x0303}, {0x0306}, {0x0309}}},
    {ErroImpressora::MemoriaFiscalCheia, {{0x0803}}},
    {ErroImpressora::MemoriaTrabalho, {{0x0601}, {0x0606, 0x0607}, {0x0609}, {0x0704}}},
};
// clang-format on

ErroImpressora ErroDoCodigo(uint32_t codigo) {
    for (const auto& [erro, faixas] : kCodigos) {
        if (std::ranges::any_of(faixas,
                                [&](Faixa faixa) { return codigo >= faixa.primeiro && codigo <= faixa.ultimo; }))
            return erro;
    }
    return ErroImpressora::Desconhecido;
}

// Money travels as digits, followed by the number of its decimals.
constexpr int32_t kDecimais = 2;
constexpr int32_t kAcrescimo = 0;
constexpr int32_t kDesconto = 1;
constexpr int32_t kEmValor = 0;  // and not in percent
constexpr int32_t kCortaPapel = 1;

// The library has one port for the whole process.
bool portaAberta = false;

}  // namespace

CCFImpressoraEpson::CCFImpressoraEpson() : CCFImpressora("InterfaceEpson.dll", "EPSON_") {}

bool CCFImpressoraEpson::TrataRetorno() {
    return SetErro(m_retorno == 0 ? ErroImpressora::Nenhum : ErroDoCodigo(GetCodigoRetornoImpressora()));
}

uint32_t CCFImpressoraEpson::GetCodigoRetornoImpressora() {
    const int32_t doComando = m_retorno;
    Estado estado;
    if (!InvocaEstado(estado))
        return kSemFuncaoEstado;
    const int32_t daPergunta = std::exchange(m_retorno, doComando);
    return daPergunta != 0 ? static_cast<uint32_t>(daPergunta) : ConverteHexa(estado.codigo.Texto()).value_or(0);
}

std::string CCFImpressoraEpson::GetDiretorioArquivos() {
    return {};
}

std::string CCFImpressoraEpson::GetPathArquivoRetorno() {
    return {};
}

uint32_t CCFImpressoraEpson::GetTamanhoInformacaoImpressora(InformacaoImpressora tipo) const {
    return TamanhoDaInformacao(tipo, 14, 1024);
}

std::string CCFImpressoraEpson::FormataTexto(std::string_view texto) const {
    return Substitui(Substitui(texto, "<b>", "<AN>"), "</b>", "<DT>");
}

bool CCFImpressoraEpson::PreparaImpressora() {
    Invoca("Config_Espaco_Entre_Linhas", "5");
    return SetNomeAplicativo();
}

bool CCFImpressoraEpson::AbrePorta() {
    portaAberta = portaAberta || Chama("Serial_Abrir_PortaEX");
    return portaAberta;
}

bool CCFImpressoraEpson::FechaPorta() {
    portaAberta = portaAberta && !Chama("Serial_Fechar_Porta");
    return !portaAberta;
}

bool CCFImpressoraEpson::SetConfiguracao(const REG_PXPRINT_CONFIG_IMPRESSORA&) {
    return Chama("Config_ReducaoZ_Automatica", 0) &&
           Chama("Config_Dados_PAFECF", Esquerda(RemoveCaracteres(GetCNPJDesenvolvedora(), "./-"), 14),
                 Esquerda(GetInscricaoEstadualDesenvolvedora(), 14),
                 Esquerda(GetInscricaoMunicipalDesenvolvedora(), 14), Esquerda(GetRazaoSocialDesenvolvedora(), 40),
                 Esquerda(GetNomeComercialPAF(), 40), Esquerda(GetVersaoPAF(), 10),
                 Esquerda(CCFAcessoRegistry::GetIdentificacaoPAF(), 32),
                 Esquerda(RemoveCaracteres(GetVersaoERPAFECF(), "./-"), 4));
}

bool CCFImpressoraEpson::GetConfiguracao(REG_PXPRINT_CONFIG_IMPRESSORA*) {
    return NaoSuportado();
}

bool CCFImpressoraEpson::AberturaDoDia(CURRENCY valor, std::string_view) {
    std::string digitos;
    return FormataDigitos(valor, digitos, kDecimais, 11) && Chama("RelatorioFiscal_Abrir_Jornada") &&
           Chama("NaoFiscal_Fundo_Troco", digitos, kDecimais);
}

bool CCFImpressoraEpson::FechamentoDoDia() {
    return Chama("RelatorioFiscal_RZEX", 2);
}

bool CCFImpressoraEpson::LeituraX() {
    return Chama("RelatorioFiscal_LeituraX");
}

bool CCFImpressoraEpson::ReducaoZ(CCFDataEx) {
    return FechamentoDoDia();
}

bool CCFImpressoraEpson::MovimentaCaixa(std::string_view funcao, CURRENCY valor) {
    std::string digitos;
    return FormataDigitos(valor, digitos, kDecimais, 11) && Chama(funcao, digitos, kDecimais);
}

bool CCFImpressoraEpson::EfetuaSuprimento(CURRENCY valor, std::string_view, std::string_view) {
    return MovimentaCaixa("NaoFiscal_Fundo_Troco", valor);
}

bool CCFImpressoraEpson::EfetuaSangria(CURRENCY valor, std::string_view) {
    return MovimentaCaixa("NaoFiscal_Sangria", valor);
}

bool CCFImpressoraEpson::AbrirCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom) {
    return Chama("Fiscal_Abrir_Cupom", TruncaTexto(cupom.szCpfCnpjCliente, 19), TruncaTexto(cupom.szNomeCliente, 29),
                 TruncaTexto(cupom.szEnderecoCliente, 39), "", 2);
}

bool CCFImpressoraEpson::VenderItem(const REG_PXPRINT_CUPOM_FISCAL_ITEM& item) {
    constexpr int32_t kDecimaisQuantidade = 3;
    constexpr int32_t kDeTerceiros = 1;
    constexpr int32_t kProducaoPropria = 2;
    const int32_t decimais = item.ucDecimaisValorUnitario;
    std::string quantidade, preco, desconto, numero;
    if (!FormataDigitos(item.vQuantidade, quantidade, kDecimaisQuantidade, 7) ||
        !FormataDigitos(item.vValorUnitario, preco, decimais, 8) ||
        !FormataDigitos(item.vDesconto, desconto, decimais, 11) ||
        !Chama("Fiscal_Vender_Item_AD", TruncaTexto(item.szCodigoProduto, 14), TruncaTexto(item.szDescricao, 232),
               quantidade, kDecimaisQuantidade, TruncaTexto(item.szUnidadeMedida, 2), preco, decimais,
               FormataAliquota(item), 2, 1, item.cProducaoPropria ? kProducaoPropria : kDeTerceiros))
        return false;
    return item.vDesconto == 0 ||
           (LeResposta("Obter_Numero_Ultimo_Item", Buffer(3), numero) &&
            Chama("Fiscal_Desconto_Acrescimo_ItemEX", numero, desconto, decimais, kDesconto, kEmValor));
}

bool CCFImpressoraEpson::CancelarItem(uint16_t item) {
    std::string numero;
    return item == 0 ? Chama("Fiscal_Cancelar_Ultimo_Item")
                     : FormataInteiro(item, numero, 3, true) && Chama("Fiscal_Cancelar_Item", numero);
}

bool CCFImpressoraEpson::AcrescimoDescontoItem(const REG_PXPRINT_ACRESC_DESC_ITEM_CF& ajuste) {
    std::string numero;
    return FormataInteiro(ajuste.usItem, numero, 3, true) &&
           Chama("Fiscal_Desconto_Acrescimo_ItemEX", numero, FormataValorCentavos(ajuste.vValor), kDecimais,
                 ajuste.cAcrescimo ? kAcrescimo : kDesconto, kEmValor);
}

bool CCFImpressoraEpson::FecharCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom,
                                     const REG_PXPRINT_LISTA_CUPOM_FORMA_PAGTO& pagamentos, std::string_view mensagem) {
    const CURRENCY diferenca = cupom.vAcrescimo - cupom.vDesconto;
    if (diferenca != 0 && !Chama("Fiscal_Desconto_Acrescimo_Subtotal", FormataValorCentavos(std::abs(diferenca)),
                                 kDecimais, diferenca < 0 ? kDesconto : kAcrescimo, kEmValor))
        return false;
    const auto paga = [&](const REG_PXPRINT_CUPOM_FISCAL_FORMA_PAGAMENTO& pagamento) {
        return Chama("Fiscal_Pagamento", TruncaTexto(pagamento.szNomeFormaPagamento, 14),
                     FormataValorCentavos(pagamento.vValorPago), kDecimais, "", "");
    };
    return std::ranges::all_of(pagamentos, paga) && Chama("Fiscal_Imprimir_MensagemEX", Esquerda(mensagem, 447)) &&
           Chama("Fiscal_Fechar_Cupom", kCortaPapel, 0);
}

bool CCFImpressoraEpson::CancelarCupom(const REG_PXPRINT_CUPOM_FISCAL&) {
    return Chama("Fiscal_Cancelar_CupomEX");
}

bool CCFImpressoraEpson::AcionaGaveta() {
    return Chama("Impressora_Abrir_Gaveta");
}

bool CCFImpressoraEpson::AcionaGuilhotina() {
    return Chama("Impressora_Cortar_Papel");
}

bool CCFImpressoraEpson::ImprimeCheque(const REG_PXPRINT_DADOS_CHEQUE* cheque) {
    std::string valor;
    return FormataDigitos(cheque->vValor, valor, kDecimais, 13) &&
           Chama("Cheque_ImprimirEX", TruncaTexto(cheque->szCodigoBanco, 2), valor, kDecimais,
                 TruncaTexto(cheque->szFavorecido, 39), TruncaTexto(cheque->szCidade, 30),
                 FormataDataCampo(cheque->ulData), TruncaTexto(cheque->szMensagem, 40));
}

bool CCFImpressoraEpson::AbrirComprovanteNaoFiscalVinculado(const REG_PXPRINT_COMPROVANTE_NAO_FISCAL& comprovante,
                                                            std::string_view) {
    std::string valor;
    bool aberto = false;
    return FormataDigitos(comprovante.vValor, valor, kDecimais, 13) && VerificaDocumentoAberto(kComprovante, aberto) &&
           (aberto || Chama("NaoFiscal_Abrir_CCD", TruncaTexto(comprovante.szNomeFormaPagamento, 14), valor, kDecimais,
                            std::to_string(comprovante.usQuantidadeParcelas)));
}

bool CCFImpressoraEpson::UsaComprovanteNaoFiscalVinculadoTEF(std::string_view texto) {
    return ImprimeEmBlocos("NaoFiscal_Imprimir_LinhaEX", texto, InformacaoImpressora::BlocoComprovante);
}

bool CCFImpressoraEpson::FecharComprovanteNaoFiscalVinculado(const REG_PXPRINT_COMPROVANTE_NAO_FISCAL&,
                                                             std::string_view) {
    bool aberto = false;
    return VerificaDocumentoAberto(kComprovante, aberto) && (!aberto || Chama("NaoFiscal_Fechar_CCD", kCortaPapel));
}

// The plain report is the printer's first.
bool CCFImpressoraEpson::AbrirRelatorioGerencial(uint16_t relatorio) {
    std::string numero;
    bool aberto = false;
    return VerificaDocumentoAberto(kRelatorio, aberto) &&
           (aberto || (FormataInteiro(std::max<int>(relatorio, 1), numero, 2, false) &&
                       Chama("NaoFiscal_Abrir_Relatorio_Gerencial", numero)));
}

bool CCFImpressoraEpson::UsaRelatorioGerencial(std::string_view texto, uint16_t) {
    if (texto == "\r\n" || texto == "\n\r" || texto == "\n")
        return Chama("Impressora_Avancar_Papel", 1);
    return ImprimeEmBlocos("NaoFiscal_Imprimir_LinhaEX", texto, InformacaoImpressora::BlocoRelatorio);
}

bool CCFImpressoraEpson::FecharRelatorioGerencial() {
    bool aberto = false;
    return VerificaDocumentoAberto(kRelatorio, aberto) &&
           (!aberto || Chama("NaoFiscal_Fechar_Relatorio_Gerencial", kCortaPapel));
}

bool CCFImpressoraEpson::FormataIntervalo(const Intervalo& intervalo, std::string* de, std::string* ate) {
    switch (intervalo.tipo) {
        case TipoIntervalo::Data:
            *de = FormataDataCampo(intervalo.primeiro);
            *ate = FormataDataCampo(intervalo.ultimo);
            return true;
        case TipoIntervalo::Reducao:
        case TipoIntervalo::COO: {
            const int largura = intervalo.tipo == TipoIntervalo::COO ? 6 : 4;
            return FormataInteiro(intervalo.primeiro, *de, largura, false) &&
                   FormataInteiro(intervalo.ultimo, *ate, largura, false);
        }
        case TipoIntervalo::Tudo: *de = *ate = ""; return true;
    }
    return ParametroInvalido();
}

bool CCFImpressoraEpson::GetTipoLeituraMF(TipoIntervalo tipo, bool simplificada, bool impressa, int32_t* opcoes) {
    enum Opcao : int32_t { kPorData = 1, kSimplificada = 2, kImpressa = 4, kEmArquivo = 16 };
    *opcoes = (tipo == TipoIntervalo::Data ? kPorData : 0) | (simplificada ? kSimplificada : 0) |
              (impressa ? kImpressa : kEmArquivo);
    return tipo == TipoIntervalo::Data || tipo == TipoIntervalo::Reducao || ParametroInvalido();
}

bool CCFImpressoraEpson::LeMemoriaFiscal(const Intervalo& intervalo, bool simplificada, const std::string& arquivo) {
    std::string de, ate;
    int32_t opcoes = 0, lidos = 0;
    BufferResposta semDados(1);
    return GetTipoLeituraMF(intervalo.tipo, simplificada, arquivo.empty(), &opcoes) &&
           FormataIntervalo(intervalo, &de, &ate) &&
           Chama("RelatorioFiscal_Leitura_MF", de, ate, opcoes, semDados, arquivo, &lidos, 0);
}

bool CCFImpressoraEpson::ImprimirLMF(const Intervalo& intervalo, bool simplificada) {
    return LeMemoriaFiscal(intervalo, simplificada, "");
}

bool CCFImpressoraEpson::GerarArquivoLMFEspelho(const Intervalo& intervalo, bool simplificada,
                                                const CCFControlePathECF* path, std::string* arquivo) {
    return ObtemPath(path, ETipoArquivo::MFEspelho, arquivo) && LeMemoriaFiscal(intervalo, simplificada, *arquivo);
}

// The library numbers the kinds of range as TipoIntervalo does.
bool CCFImpressoraEpson::BaixaMemorias(const Intervalo& intervalo, const std::string& mf, const std::string& mfd) {
    std::string de, ate;
    return FormataIntervalo(intervalo, &de, &ate) &&
           Chama("Obter_Arquivos_Binarios", de, ate, static_cast<int32_t>(intervalo.tipo), mf, mfd);
}

bool CCFImpressoraEpson::GerarArquivoLMFBinario(const Intervalo& intervalo, bool, const CCFControlePathECF* path,
                                                std::string* arquivo) {
    return ObtemPath(path, ETipoArquivo::MFBinario, arquivo) && BaixaMemorias(intervalo, *arquivo, "");
}

bool CCFImpressoraEpson::GerarArquivoMFDBinario(const Intervalo& intervalo, const CCFControlePathECF* path,
                                                std::string* arquivo) {
    return ObtemPath(path, ETipoArquivo::MFDBinario, arquivo) && BaixaMemorias(intervalo, "", *arquivo);
}

bool CCFImpressoraEpson::GerarArquivoLMFBinarioTotal(const CCFControlePathECF* path, std::string* arquivo) {
    return ObtemPath(path, ETipoArquivo::MFBinario, arquivo) && Chama("Obter_Arquivo_Binario_MF", *arquivo);
}

bool CCFImpressoraEpson::GerarArquivoMFDBinarioTotal(const CCFControlePathECF* path, std::string* arquivo) {
    return ObtemPath(path, ETipoArquivo::MFDBinario, arquivo) && Chama("Obter_Arquivo_Binario_MFD", *arquivo);
}

// The library is given the name without its extension, and adds a suffix of its own.
bool CCFImpressoraEpson::Converte(const Conversao& conversao, const Intervalo& intervalo,
                                  const CCFControlePathECF* path, std::string* arquivo) {
    if (!ObtemPath(path, conversao.tipo, arquivo))
        return false;
    arquivo->erase(arquivo->rfind('.'));
    std::string de, ate, mf, mfd;
    if (!FormataIntervalo(intervalo, &de, &ate) ||
        (conversao.daMF && !GerarArquivoLMFBinario(intervalo, false, path, &mf)) ||
        (conversao.daMFD && !GerarArquivoMFDBinario(intervalo, path, &mfd)))
        return false;
    const bool converteu = Chama("Obter_Dados_Arquivos_MF_MFD", de, ate, static_cast<int32_t>(intervalo.tipo),
                                 conversao.espelho, conversao.cotepe, 0, *arquivo, mf, mfd);
    *arquivo += conversao.sufixo;
    return converteu;
}

bool CCFImpressoraEpson::GerarArquivoLMFCotepe(const Intervalo& intervalo, bool, const CCFControlePathECF* path,
                                               std::string* arquivo) {
    return Converte({.tipo = ETipoArquivo::MFCotepe, .daMF = true, .cotepe = 1, .sufixo = "_CTP.txt"}, intervalo, path,
                    arquivo);
}

bool CCFImpressoraEpson::GerarArquivoMFDEspelho(const Intervalo& intervalo, const CCFControlePathECF* path,
                                                std::string* arquivo) {
    return Converte({.tipo = ETipoArquivo::MFDEspelho, .daMFD = true, .espelho = 63, .sufixo = "_ESP.txt"}, intervalo,
                    path, arquivo);
}

bool CCFImpressoraEpson::GerarArquivoMFDCotepe(const Intervalo& intervalo, const CCFControlePathECF* path,
                                               std::string* arquivo) {
    return Converte({.tipo = ETipoArquivo::MFDCotepe, .daMFD = true, .cotepe = 2, .sufixo = "_CTP.txt"}, intervalo,
                    path, arquivo);
}

bool CCFImpressoraEpson::GerarArquivoTDMCotepe(const Intervalo& intervalo, const CCFControlePathECF* path,
                                               std::string* arquivo) {
    return Converte({.tipo = ETipoArquivo::TDM, .daMF = true, .daMFD = true, .cotepe = 3, .sufixo = "_CTP.txt"},
                    intervalo, path, arquivo);
}

bool CCFImpressoraEpson::ProgramaRelatoriosGerenciais(const REG_PXPRINT_RELATORIO_GERENCIAL* relatorio) {
    return Chama("Config_Relatorio_Gerencial", LeCampo(relatorio->szNome));
}

bool CCFImpressoraEpson::ProgramaAliquotas(const REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas) {
    constexpr char kFuncao[] = "Config_Aliquota";
    const auto programa = [&](const REG_PXPRINT_ALIQUOTA& aliquota) {
        std::string digitos;
        return FormataDigitos(aliquota.vAliquota, digitos, 2, 4) && Chama(kFuncao, digitos, aliquota.cISSQN ? 1 : 0);
    };
    return ObtemFuncao(kFuncao) && AliquotasCabem(*aliquotas) && std::ranges::all_of(*aliquotas, programa);
}

bool CCFImpressoraEpson::ProgramaFormaPagamento(std::string_view nome, bool vinculada) {
    return Chama("Config_Forma_PagamentoEX", vinculada ? 1 : 0, Esquerda(nome, 15));
}

bool CCFImpressoraEpson::ProgramaArredondamento() {
    return NaoSuportado();
}

bool CCFImpressoraEpson::ProgramaTruncamento() {
    return NaoSuportado();
}

// The printer only switches from one state to the other.
bool CCFImpressoraEpson::ProgramaHorarioVerao(bool) {
    return Chama("Config_Horario_Verao");
}

bool CCFImpressoraEpson::SetNomeAplicativo() {
    return Chama("Config_Mensagem_Aplicacao_Auto", GetIdentificacaoAplicativo(), "");
}
