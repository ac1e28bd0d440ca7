#include "printer/drivers/CFImpressoraElgin.h"

#include <optional>
#include <utility>

#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "platform/Clock.h"
#include "printer/FormatoImpressora.h"
#include "printer/drivers/LeituraReducaoZ.h"

using namespace FormatoImpressora;

namespace {

// The serial number proper; an additional fiscal memory's letter follows it.
constexpr size_t kTamanhoSerie = 20;

constexpr RetornoFabricante kRetornos[] = {
    {1, ErroImpressora::Nenhum},
    {0, ErroImpressora::Comunicacao},
    {-2, ErroImpressora::ParametroInvalido},
    {-3, ErroImpressora::AliquotaNaoProgramada},
    {-4, ErroImpressora::ConfiguracaoAusente},
    {-5, ErroImpressora::Porta},
    {-6, ErroImpressora::Desligada},
    {-7, ErroImpressora::BancoNaoCadastrado},
    {-8, ErroImpressora::ArquivoRetorno},
    {-10, ErroImpressora::Desligada},
    {-24, ErroImpressora::FormaPagamentoNaoProgramada},
    {-25, ErroImpressora::TotalizadorNaoProgramado},
    {-36, ErroImpressora::PagamentoIncompleto},
    {-50, ErroImpressora::OperacaoNaoPermitida},
};

}  // namespace

CCFImpressoraElgin::CCFImpressoraElgin() : CCFImpressoraClassica("Elgin.dll", "Elgin_") {}

bool CCFImpressoraElgin::TrataRetorno() {
    return SetErro(ErroDoRetorno(kRetornos, m_retorno));
}

bool CCFImpressoraElgin::VerificaRetornoImpressora() {
    int32_t estado = 0;
    BufferResposta mensagem(1024);
    return Chama("RetornoImpressora", &estado, mensagem) && estado == 0;
}

std::string CCFImpressoraElgin::GetDiretorioArquivos() {
    return LeDiretorioDoIni("Elgin.ini");
}

std::string CCFImpressoraElgin::GetPathArquivoRetorno() {
    return ConcatenaPath(GetDiretorioArquivos(), "IMPRESSAO.TXT");
}

uint32_t CCFImpressoraElgin::GetTamanhoInformacaoImpressora(InformacaoImpressora tipo) const {
    return TamanhoDaInformacao(tipo, 80, 492);
}

bool CCFImpressoraElgin::AbrirCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom) {
    return Chama("AbreCupomMFD", TruncaTexto(cupom.szCpfCnpjCliente, 26), TruncaTexto(cupom.szNomeCliente, 30),
                 TruncaTexto(cupom.szEnderecoCliente, 80));
}

bool CCFImpressoraElgin::VenderItem(const REG_PXPRINT_CUPOM_FISCAL_ITEM& item) {
    const int32_t decimais = item.ucDecimaisValorUnitario;
    return Chama("VendeItem", TruncaTexto(item.szCodigoProduto, 14),
                 Formata("%s (%s)", TruncaTexto(item.szDescricao, 150), VeCampo(item.szUnidadeMedida)),
                 FormataAliquota(item), item.ucDecimaisQuantidade != 0 ? "F" : "I",
                 FormataValor(item.vQuantidade, item.ucDecimaisQuantidade), decimais,
                 FormataValor(item.vValorUnitario, decimais), "$", FormataValor(item.vDesconto, decimais));
}

bool CCFImpressoraElgin::AcrescimoDescontoItem(const REG_PXPRINT_ACRESC_DESC_ITEM_CF&) {
    return NaoSuportado();
}

bool CCFImpressoraElgin::FecharCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom,
                                     const REG_PXPRINT_LISTA_CUPOM_FORMA_PAGTO& pagamentos, std::string_view mensagem) {
    return (cupom.vAcrescimo == cupom.vDesconto || IniciaFechamento(cupom)) && PagaETermina(pagamentos, mensagem);
}

bool CCFImpressoraElgin::CancelarCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom) {
    return Chama("CancelaCupomMFD", TruncaTexto(cupom.szCpfCnpjCliente, 26), TruncaTexto(cupom.szNomeCliente, 30),
                 TruncaTexto(cupom.szEnderecoCliente, 80));
}

// The library tells none of these three. They are not failures: closing a sale asks for the amount paid.
bool CCFImpressoraElgin::GetValorPagoCupomAberto(CURRENCY&) {
    return TrataRetorno();
}

bool CCFImpressoraElgin::GetDescontos(CURRENCY&) {
    return TrataRetorno();
}

bool CCFImpressoraElgin::GetCancelamentos(CURRENCY&) {
    return TrataRetorno();
}

bool CCFImpressoraElgin::AbrirComprovanteNaoFiscalVinculado(const REG_PXPRINT_COMPROVANTE_NAO_FISCAL& comprovante,
                                                            std::string_view) {
    return Chama("AbreComprovanteNaoFiscalVinculadoMFD", LeCampo(comprovante.szNomeFormaPagamento),
                 FormataValor(comprovante.vValor), std::to_string(comprovante.ulCOO),
                 TruncaTexto(comprovante.szCpfCnpjCliente, 29), TruncaTexto(comprovante.szNomeCliente, 30),
                 TruncaTexto(comprovante.szEnderecoCliente, 80));
}

bool CCFImpressoraElgin::UsaComprovanteNaoFiscalVinculadoTEF(std::string_view texto) {
    return ImprimeEmBlocos("UsaComprovanteNaoFiscalVinculado", texto, InformacaoImpressora::BlocoComprovante);
}

bool CCFImpressoraElgin::AbrirRelatorioGerencial(uint16_t) {
    return Chama("AbreRelatorioGerencial");
}

bool CCFImpressoraElgin::UsaRelatorioGerencial(std::string_view texto, uint16_t) {
    return ImprimeEmBlocos("RelatorioGerencial", texto, InformacaoImpressora::BlocoRelatorio);
}

bool CCFImpressoraElgin::LeMemoriaFiscal(const std::string& funcao, const Intervalo& intervalo, bool simplificada) {
    const char* modo = simplificada ? "s" : "c";
    if (intervalo.tipo == TipoIntervalo::Data)
        return Chama(funcao + "Data", CCFDataEx(intervalo.primeiro).GetData(""),
                     CCFDataEx(intervalo.ultimo).GetData(""), modo);
    if (intervalo.tipo != TipoIntervalo::Reducao)
        return ParametroInvalido();
    // A counter that is too wide goes as an empty text, and the library decides.
    std::string primeira, ultima;
    FormataInteiro(intervalo.primeiro, primeira, 4, false);
    FormataInteiro(intervalo.ultimo, ultima, 4, false);
    return Chama(funcao + "Reducao", primeira, ultima, modo);
}

bool CCFImpressoraElgin::ImprimirLMF(const Intervalo& intervalo, bool simplificada) {
    return LeMemoriaFiscal("LeituraMemoriaFiscal", intervalo, simplificada);
}

bool CCFImpressoraElgin::GerarArquivoLMFEspelho(const Intervalo& intervalo, bool simplificada,
                                                const CCFControlePathECF*, std::string* arquivo) {
    *arquivo = GetPathArquivoRetorno();
    return LeMemoriaFiscal("LeituraMemoriaFiscalSerial", intervalo, simplificada);
}

bool CCFImpressoraElgin::GerarArquivoMFDBinario(const Intervalo& intervalo, const CCFControlePathECF* path,
                                                std::string* arquivo) {
    FaixaMFD faixa;
    const char* usuario = intervalo.tipo == TipoIntervalo::COO ? "1" : "";
    return MontaFaixaMFD(intervalo, "", /*recusaCOOLongo=*/false, faixa) &&
           ObtemPath(path, ETipoArquivo::MFDBinario, arquivo) &&
           Chama("DownloadMFD", *arquivo, faixa.tipo, faixa.primeiro, faixa.ultimo, usuario);
}

bool CCFImpressoraElgin::GerarArquivoMFDEspelho(const Intervalo& intervalo, const CCFControlePathECF* path,
                                                std::string* arquivo) {
    std::string binario;
    FaixaMFD faixa;
    return GerarArquivoMFDBinario(intervalo, path, &binario) &&
           MontaFaixaMFD(intervalo, "", /*recusaCOOLongo=*/false, faixa) && FormataMFD(binario, faixa, path, arquivo);
}

bool CCFImpressoraElgin::GerarArquivoLMFCotepe(const Intervalo& intervalo, bool, const CCFControlePathECF* path,
                                               std::string* arquivo) {
    if (intervalo.tipo != TipoIntervalo::Data)
        return ParametroInvalido();
    return GeraArquivoCotepe("MF", intervalo, path, ETipoArquivo::MFCotepe, arquivo);
}

bool CCFImpressoraElgin::GerarArquivoMFDCotepe(const Intervalo& intervalo, const CCFControlePathECF* path,
                                               std::string* arquivo) {
    if (intervalo.tipo != TipoIntervalo::Data && intervalo.tipo != TipoIntervalo::COO)
        return ParametroInvalido();
    return GeraArquivoCotepe("MFD", intervalo, path, ETipoArquivo::MFDCotepe, arquivo);
}

bool CCFImpressoraElgin::GeraArquivoCotepe(const char* memoria, const Intervalo& intervalo,
                                           const CCFControlePathECF* path, ETipoArquivo tipo, std::string* arquivo) {
    std::string binario;
    const bool gerado =
        GeraArquivoMemoriasBinario(path, binario) && ObtemPath(path, tipo, arquivo) &&
        Chama("GeraArquivoATO17Binario", binario, *arquivo, Formata("%08d", intervalo.primeiro),
              Formata("%08d", intervalo.ultimo), intervalo.tipo == TipoIntervalo::Data ? "D" : "C", "1", memoria);
    // The library's dump of both memories is a work file under a TDM file's name, unsigned.
    RemoveArquivoTrabalho(binario);
    return gerado;
}

bool CCFImpressoraElgin::GeraArquivoMemoriasBinario(const CCFControlePathECF* path, std::string& binario) {
    return ObtemPath(path, ETipoArquivo::TDM, &binario) &&
           Chama("LeMemoriasBinario", binario, path->m_numeroSerie, 0) && AguardaGeracaoBinario();
}

bool CCFImpressoraElgin::AguardaGeracaoBinario() {
    constexpr int32_t kConcluida = 256;
    constexpr int32_t kPrimeiraFalha = 512;
    constexpr std::chrono::milliseconds kPausa{100};
    // A whole memory may take hours to read, but it is read on: a library whose stage and count stand still this long
    // waits for a printer that no longer answers.
    constexpr int kPausasSemAvanco = 3000;
    std::optional<std::pair<int32_t, int32_t>> ultimoAvanco;
    for (int semAvanco = 0;; platform::Sleep(kPausa)) {
        int32_t situacao = 0, erro = 0, lido = 0, total = 0;
        BufferResposta mensagem(256);
        if (!Chama("LeStatusGeraBinario", &situacao, &erro, &lido, &total, mensagem))
            return false;
        if (erro != 0 || situacao >= kPrimeiraFalha)
            return SetErro(ErroImpressora::Desconhecido);
        if (situacao == kConcluida)
            return true;
        semAvanco = ultimoAvanco == std::pair(situacao, lido) ? semAvanco + 1 : 0;
        ultimoAvanco = {situacao, lido};
        if (semAvanco >= kPausasSemAvanco)
            return SetErro(ErroImpressora::Desligada);
    }
}

bool CCFImpressoraElgin::GerarArquivoLMFBinario(const Intervalo&, bool, const CCFControlePathECF*, std::string*) {
    return NaoSuportado();
}

// The library has no download of the fiscal memory alone: its dump of the memories holds both, in its own layout.
bool CCFImpressoraElgin::GerarArquivoLMFBinarioTotal(const CCFControlePathECF*, std::string*) {
    return NaoSuportado();
}

// The download of the detail memory over its whole range.
bool CCFImpressoraElgin::GerarArquivoMFDBinarioTotal(const CCFControlePathECF* path, std::string* arquivo) {
    return GerarArquivoMFDBinario({.primeiro = 0, .ultimo = 0, .tipo = TipoIntervalo::Tudo}, path, arquivo);
}

bool CCFImpressoraElgin::GerarArquivoTDMCotepe(const Intervalo&, const CCFControlePathECF*, std::string*) {
    return NaoSuportado();
}

// The replies of these are shorter than Bematech's, and so are the buffers that the library is given for them.
bool CCFImpressoraElgin::GrandeTotal(CURRENCY& valor) {
    return LeValor("GrandeTotal", 19, valor);
}

bool CCFImpressoraElgin::VendaBruta(CURRENCY& valor) {
    return LeValor("VendaBruta", 15, valor);
}

bool CCFImpressoraElgin::NumeroOrdemOperacao(std::string& numero) {
    return LeContadorTexto("NumeroCupom", 7, numero);
}

bool CCFImpressoraElgin::NumeroCupomFiscal(std::string& numero) {
    return LeContadorTexto("ContadorCupomFiscalMFD", 7, numero);
}

bool CCFImpressoraElgin::VerificaTotalizadoresNaoFiscais(std::vector<std::string>* nomes) {
    return LeNomes("VerificaTotalizadoresNaoFiscaisMFD", 300, *nomes);
}

bool CCFImpressoraElgin::NumeroComprovanteCredito(uint32_t& numero) {
    numero = 0;
    return true;
}

bool CCFImpressoraElgin::DadosUltimaReducaoZ(REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z* dados) {
    std::vector<std::string> pedacos, nomes;
    return LeUltimaReducao(*dados, pedacos) && VerificaTotalizadoresNaoFiscais(&nomes) &&
           LeValoresTotalizadoresNaoFiscais(nomes, *dados);
}

bool CCFImpressoraElgin::LeValoresTotalizadoresNaoFiscais(const std::vector<std::string>& nomes,
                                                          REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z& dados) {
    for (const std::string& nome : nomes) {
        // Once the record is full a further name would only cost a call, and might fail the whole reading.
        if (dados.usQuantidadeTotalizadoresNaoFiscais >= std::size(dados.TotalizadorNaoFiscal))
            break;
        if (nome.empty())
            continue;
        BufferResposta valor(15);
        if (!Chama("ValorTotalizadorNaoFiscalMFD", nome, valor))
            return false;
        if (!EhNumeroDaResposta(valor.Texto()))
            return SetErro(ErroImpressora::RespostaInvalida);
        LeituraReducaoZ::IncluiNaoFiscal(nome, ConverteTextoDecimaisParaCY(valor.Texto()), dados);
    }
    return true;
}

// The library tells the serial number and, after it, the letter of an additional fiscal memory. The serial number
// is the first 20 characters, as every other printer tells it: the register, the memory files and the PAF's
// fingerprint know the printer by that, so the letter would make it another printer.
bool CCFImpressoraElgin::NumeroSerie(std::string& numero) {
    const bool leu = LeTexto("NumeroSerie", 22, numero);
    numero = Apara(Esquerda(numero, static_cast<int64_t>(kTamanhoSerie)));
    return leu;
}

bool CCFImpressoraElgin::VersaoFirmware(std::string& versao) {
    return LeTexto("VersaoFirmware", 9, versao);
}

// The library does not tell it. A failure must say why, or the caller shows the reason of an older one.
bool CCFImpressoraElgin::CodigoNacionalIdentificacaoECF(std::string& codigo) {
    codigo.clear();
    return NaoSuportado();
}

bool CCFImpressoraElgin::DataHoraSoftwareBasico(CCFDataEx* dataHora) {
    return LeDataHora("DataHoraSoftwareBasico", *dataHora);
}

// It is a letter after the serial number proper.
bool CCFImpressoraElgin::IndicadorMFAdicional(uint8_t& indicador) {
    std::string serie;
    const bool leu = LeTexto("NumeroSerie", 22, serie);
    indicador = serie.size() > kTamanhoSerie ? serie[kTamanhoSerie] : ' ';
    return leu;
}

// Unused slots stay in the list, without a code.
bool CCFImpressoraElgin::VerificaAliquotas(REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas) {
    aliquotas->clear();
    std::vector<std::string> valores, posicoesICMS, posicoesISSQN;
    if (!LePedacosNumericos("RetornoAliquotas", 80, valores) ||
        !LePedacosNumericos("VerificaIndiceAliquotasICMS", 50, posicoesICMS) ||
        !LePedacosNumericos("VerificaIndiceAliquotasIss", 50, posicoesISSQN))
        return false;
    for (size_t posicao = 0; posicao < valores.size(); ++posicao) {
        const CURRENCY valor = ConverteTextoDecimaisParaCY(valores[posicao]);
        const bool icms = TemNumero(posicoesICMS, posicao);
        const bool emUso = icms || TemNumero(posicoesISSQN, posicao);
        aliquotas->push_back(emUso ? MontaAliquota(valor, posicao + 1, !icms) : REG_PXPRINT_ALIQUOTA{valor});
    }
    return true;
}

// The printer has only its plain report.
bool CCFImpressoraElgin::VerificaRelatoriosGerenciais(REG_PXPRINT_LISTA_RELATORIO_GERENCIAL*) {
    return true;
}

bool CCFImpressoraElgin::ProgramaRelatoriosGerenciais(const REG_PXPRINT_RELATORIO_GERENCIAL*) {
    return true;
}

bool CCFImpressoraElgin::ProgramaHorarioVerao(bool) {
    return NaoSuportado();
}
