// Writing requests, and removing and backing up the exchange files.

#include "base/Codigos.h"
#include "base/IdentidadePAF.h"
#include "base/Trace.h"
#include "base/settings/CFAcessoRegistry.h"
#include "base/settings/Paths.h"
#include "base/settings/Registro.h"
#include "base/text/Campos.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/ModuloTEF.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "platform/FileSystem.h"
#include "tef/ArquivosTEF.h"
#include "tef/CFGeradorTEF.h"
#include "tef/LeiauteTEF.h"
#include "tef/MsgTEF.h"

namespace {

// RemoveArquivo also pauses after its last try, so 28 failed tries take about seven seconds at 250
// ms each.
constexpr int kTentativasRemocao = 28;
// Backups are numbered 001 to 050. Once all the names are taken, no further copy is made.
constexpr int kMaximoBackups = 50;
constexpr int kLarguraCpfCnpj = 16;
constexpr int kLarguraDigito = 2;

constexpr const char* kCapacidadesAutomacao = "3";
constexpr const char* kCapacidadesAdministrativas = "2";
constexpr const char* kVersaoInterfaceTEF = "211";

// A folder that cannot be listed gives the same empty list as a folder without matches, so callers
// cannot tell the two apart.
std::vector<std::string> ListaSemFalha(const std::string& pasta, std::string_view padrao) {
    std::vector<std::string> nomes;
    if (!pasta.empty())
        platform::Attempt([&] { nomes = platform::ListFiles(pasta, padrao); });
    return nomes;
}

// Managers write their file names in any case. Empty without a folder, so that nothing lands in the current one.
std::string PathDeTroca(const std::string& pasta, std::string_view nome) {
    if (pasta.empty())
        return {};
    // A file already there is addressed by the spelling it has on disk; the standard spelling
    // serves only when none is found, as for a request about to be created.
    const std::vector<std::string> existentes = ListaSemFalha(pasta, nome);
    return ConcatenaPath(pasta, existentes.empty() ? nome : existentes.front());
}

}  // namespace

std::string CCFGeradorTEF::GetRegistroCertificacao() {
    return CCFChaveRegistro(GetChaveIdentidadePAF()).LeValor("RegistroCertificacaoTEF", "9999");
}

// A module without a case here has no folder. The empty text passes through PathDeTroca, and
// FinalizarArquivoSolicitacao then refuses to write.
std::string CCFGeradorTEF::GetDiretorioSolicitacao() const {
    switch (GetFlagModuloTef()) {
        case ModuloTEF::PayGo: return CCFAcessoRegistry::GetDiretorioTEFPayGoRequisicao();
        case ModuloTEF::Tecban: return CCFAcessoRegistry::GetDiretorioTEFTecbanRequisicao();
        default: return {};
    }
}

std::string CCFGeradorTEF::GetDiretorioResposta() const {
    switch (GetFlagModuloTef()) {
        case ModuloTEF::PayGo: return CCFAcessoRegistry::GetDiretorioTEFPayGoResposta();
        case ModuloTEF::Tecban: return CCFAcessoRegistry::GetDiretorioTEFTecbanResposta();
        default: return {};
    }
}

std::string CCFGeradorTEF::GetPathStatus() const {
    return PathDeTroca(GetDiretorioResposta(), kNomeArquivoStatus);
}

std::string CCFGeradorTEF::GetPathResposta() const {
    return PathDeTroca(GetDiretorioResposta(), kNomeArquivoResposta);
}

std::vector<std::string> CCFGeradorTEF::GetPathsBackup() {
    const std::string pasta = GetPathBackupTEF();
    std::vector<std::string> paths = ListaSemFalha(pasta, "intpos.*");
    // The listing gives bare names, which have to be joined to the folder before they can be
    // opened.
    for (std::string& path : paths)
        path = ConcatenaPath(pasta, path);
    return paths;
}

CCFGeradorTEF::Valores CCFGeradorTEF::ValoresDaVenda(const CCFDadosCupom& cupom, CURRENCY valor) {
    Valores valores{{CampoTEF::NumeroCupom, FormataNumeroCupom(cupom.GetNumeroCOO())},
                    {CampoTEF::ValorTotal, FormataValorSemPontuacao(valor)}};
    CCFDadosCupomDadosCliente cliente;
    // The customer is optional: if the lookup fails or the name is empty, both fields stay out of
    // the values and MontarComando writes no line for them.
    if (Succeeded(GetConexoes()->GetDadosClienteFromCupomFiscal(cupom, &cliente)) &&
        !cliente.GetNomeCliente().empty()) {
        // Any kind of person other than Fisica is sent as J.
        valores[CampoTEF::Pessoa] = std::string(1, cliente.GetTipoPessoa() == TipoPessoa::Fisica ? 'F' : 'J');
        valores[CampoTEF::CpfCnpj] = FormataValorCampo(cliente.GetCpfCnpj(), kLarguraCpfCnpj, true);
    }
    return valores;
}

void CCFGeradorTEF::IncluiCheque(const CCFDadosCupomCheque& cheque, Valores& valores) {
    // Inserting does not replace a value that is already there, so what the caller has set before
    // takes precedence.
    valores.insert({
        {CampoTEF::DataCheque, FormataDataCampo(cheque.GetDataEmissao())},
        {CampoTEF::Banco, cheque.GetCodigoBanco()},
        {CampoTEF::Agencia, cheque.GetNumeroAgencia()},
        {CampoTEF::DigitoAgencia, FormataTextoCampo(cheque.GetDigitoAgencia(), kLarguraDigito)},
        {CampoTEF::Conta, cheque.GetNumeroConta()},
        {CampoTEF::DigitoConta, FormataTextoCampo(cheque.GetDigitoConta(), kLarguraDigito)},
        {CampoTEF::NumeroCheque, cheque.GetNumeroCheque()},
    });
}

// Offers more than a single command needs. A confirmation takes the network, NSU and control code
// from here, while a CNC request takes the authorization code, date and hour but not the control
// code.
void CCFGeradorTEF::IncluiTransacao(const CCFDadosCupomTEF& transacao, Valores& valores) {
    valores.insert({
        {CampoTEF::RedeAdquirente, transacao.GetRedeAdquirente()},
        {CampoTEF::NSU, transacao.GetNSU()},
        {CampoTEF::CodigoAutorizacao, transacao.GetCodigoAutorizacao()},
        {CampoTEF::DataComprovante, FormataDataCampo(transacao.GetDataComprovante())},
        {CampoTEF::HoraComprovante, FormataHoraCampo(transacao.GetHoraComprovante())},
        {CampoTEF::CodigoControle, transacao.GetCodigoControle()},
    });
}

// Of the values, the layout picks those that its command carries.
bool CCFGeradorTEF::MontarArquivo(const LeiauteTEF& leiaute, Valores valores) {
    GravaTrace("Iniciar arquivo de solicitacao...\n");
    // Refused before anything is written, so no request file is left behind for this module.
    if (m_modulo == ModuloTEF::Tecban)
        return Avisa(Msg::GerenciadorTEFNaoAtendido);
    GetConexoes()->GetUltimoErro()->Limpar();

    // These are defaults: a value passed in under the same field is kept, because inserting does
    // not overwrite. The map is a copy, so the caller's values do not change.
    valores.insert({
        {CampoTEF::Comando, std::string(leiaute.comando)},
        {CampoTEF::Identificacao, FormataIdentificacao(m_numeroIdentificacao)},
        {CampoTEF::Moeda, "0"},
        {CampoTEF::NomeVersaoAutomacao, Formata("%s v%s", GetNomeComercialPAF(), GetVersaoPAF())},
        {CampoTEF::Capacidades, &leiaute == &kLeiauteADM ? kCapacidadesAdministrativas : kCapacidadesAutomacao},
        {CampoTEF::EmpresaAutomacao, GetRazaoSocialDesenvolvedora()},
        {CampoTEF::TipoOperacao, "0"},
        {CampoTEF::TipoCartao, "0"},
        {CampoTEF::TipoFinanciamentoGerenciador, "0"},
        {CampoTEF::VersaoInterface, kVersaoInterfaceTEF},
        {CampoTEF::NomeAutomacao, GetNomeComercialPAF()},
        {CampoTEF::VersaoAutomacao, GetVersaoPAF()},
        {CampoTEF::RegistroCertificacao, GetRegistroCertificacao()},
        {CampoTEF::Fim, "0"},
    });
    std::string conteudo;
    // The lines follow the order of the layout, not that of the map. A field without a value comes
    // out as empty text, for which MontarComando writes nothing.
    for (const uint16_t campo : leiaute.campos)
        conteudo += MontarComando(campo, valores[campo]);

    // Only the ATV request leaves a copy beside it.
    if (FinalizarArquivoSolicitacao(conteudo, &leiaute == &kLeiauteATV))
        return true;
    GravaTrace("Falha ao criar arquivo de solicitacao.\n");
    return Avisa(Msg::SolicitacaoTEFNaoGravada);
}

// The manager sees only a whole request, and one that it has not taken yet is never overwritten.
bool CCFGeradorTEF::FinalizarArquivoSolicitacao(std::string_view conteudo, bool comCopia) const {
    GravaTrace("Finalizar arquivo de solicitacao...\n");
    const std::string pasta = GetDiretorioSolicitacao();
    const std::string path = PathDeTroca(pasta, kNomeArquivoSolicitacao);
    if (path.empty())
        return false;

    // The draft lies in the same folder as the request, so publishing it is a mere change of name
    // and not a second write.
    const std::string temporario = AlteraExtensao(path, "tmp");
    const bool gravou = platform::Attempt([&] {
        platform::File arquivo(temporario, platform::OpenMode::Truncate);
        arquivo.WriteAt(0, platform::AsBytes(conteudo));
        // Synced before the change of name, so the request does not appear under its final name
        // ahead of its content.
        arquivo.Sync();
        arquivo.Close();
    });
    if (!gravou)
        return false;
    if (comCopia) {
        // The copy is a by-product: its failure does not stop the request.
        platform::Attempt(
            [&] { platform::CopyFile(temporario, ConcatenaPath(pasta, "Debug.txt"), platform::IfExists::Replace); });
    }
    // Once the name has changed the manager may act on it, even if syncing the folder then fails. A draft that could
    // not take the name is not left in the manager's folder.
    const bool publicou =
        platform::Attempt([&] { platform::RenameFile(temporario, path, platform::IfExists::Fail); }) ||
        !platform::FileExists(temporario);
    if (!publicou)
        platform::Attempt([&] { platform::RemoveFile(temporario); });
    return publicou;
}

// A file that is not there counts as removed, so callers need not check first. Otherwise each
// failed try is followed by a pause, which gives a program that still holds the file time to
// release it.
bool CCFGeradorTEF::RemoveArquivo(const std::string& path) {
    GravaTrace("Remover arquivo [%s]...\n", path);
    for (int tentativa = 1; tentativa <= kTentativasRemocao; ++tentativa) {
        GravaTrace("Tentativa %i\n", tentativa);
        if (!platform::GetFileInfo(path) || platform::Attempt([&] { platform::RemoveFile(path); })) {
            GravaTrace("Arquivo removido.\n");
            return true;
        }
        platform::Sleep(kPausaTEF);
    }
    GravaTrace("Falha ao remover arquivo.\n");
    return false;
}

bool CCFGeradorTEF::RemoveArquivoSolicitacao() {
    GravaTrace("Remover arquivo de solicitação...\n");
    return RemoveArquivo(PathDeTroca(GetDiretorioSolicitacao(), kNomeArquivoSolicitacao)) ||
           Avisa(Msg::SolicitacaoTEFNaoRemovida);
}

bool CCFGeradorTEF::RemoveArquivoStatus() {
    GravaTrace("Remover arquivo de status...\n");
    return RemoveArquivo(GetPathStatus()) || Avisa(Msg::StatusTEFNaoRemovido);
}

// Also called by LerArquivoResposta during its wait, to clear away a response that belongs to
// another exchange.
bool CCFGeradorTEF::RemoveArquivoResposta() {
    GravaTrace("Remover arquivo de resposta...\n");
    return RemoveArquivo(GetPathResposta()) || Avisa(Msg::RespostaTEFNaoRemovida);
}

// Without a number, each backup is removed and single failures do not affect the result. With a
// number, the search ends at the first backup that carries it, and the result is that of its
// removal. True also covers the case where no backup matches, since nothing is left to remove.
bool CCFGeradorTEF::RemoveArquivoBackup(std::optional<int64_t> numero) {
    GravaTrace("Remover arquivo de backup ID=%i...\n", numero.value_or(0));
    for (const std::string& path : GetPathsBackup()) {
        CCFDadosCupomTEF cabecalho;
        if (!numero)
            RemoveArquivo(path);
        else if (GetIdentificacaoFromArquivoResposta(path, &cabecalho) && cabecalho.GetNumeroIdentificacao() == *numero)
            return RemoveArquivo(path);
    }
    return true;
}

// Without a free name or the room for a copy, the response itself still serves the recovery.
void CCFGeradorTEF::EfetuaBackupArquivoResposta() const {
    const std::string pasta = GetPathBackupTEF();
    // Takes the lowest free number, so a gap is filled first: with 001 and 003 present, the copy
    // becomes 002. Without a backup folder the loop does not run at all.
    for (int numero = 1; numero <= kMaximoBackups && !pasta.empty(); ++numero) {
        const std::string path = PathDeTroca(pasta, AlteraExtensao(kNomeArquivoResposta, Formata("%03i", numero)));
        if (!platform::FileExists(path)) {
            // Copied at most once, and the method returns whether or not that worked. Failing on
            // an existing file protects a backup that appeared after the test.
            platform::Attempt([&] { platform::CopyFile(GetPathResposta(), path, platform::IfExists::Fail); });
            return;
        }
    }
}
