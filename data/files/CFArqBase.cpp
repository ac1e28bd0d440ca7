#include "data/files/CFArqBase.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "base/Trace.h"
#include "base/settings/Registro.h"
#include "base/text/Mensagens.h"
#include "data/files/CFArqChamadas.h"
#include "data/files/CFArqIntencao.h"
#include "data/files/CFArqMarca.h"
#include "data/files/CFEscopoMetodo.h"
#include "data/files/MsgArquivos.h"
#include "data/records/CFDadosErro.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"

using platform::ErrorOf;
using platform::SystemError;

namespace {

// The operations in which a cause is reported as itself; in the others it is just Msg::ErroDeArquivo.
constexpr unsigned kAoAbrir = 1, kAoLer = 2, kAoGravar = 4, kAoFechar = 8;
constexpr unsigned kSempre = kAoAbrir | kAoLer | kAoGravar | kAoFechar;

// Whether a cause tells of the file as it is (missing, misnamed, ending early), or only that the system could not
// reach it: see EhFalhaDeAcesso.
enum class TipoCausa : bool { DoArquivo, DeAcesso };

struct Causa {
    SystemError erro;
    NumeroMensagem mensagem;
    unsigned operacoes;
    TipoCausa natureza;
};

constexpr Causa kCausas[] = {
    {SystemError::FileNotFound, Msg::ArquivoNaoEncontrado, kAoAbrir | kAoGravar, TipoCausa::DoArquivo},
    {SystemError::PathNotFound, Msg::CaminhoInvalido, kAoAbrir | kAoGravar, TipoCausa::DoArquivo},
    {SystemError::InvalidName, Msg::CaminhoInvalido, kAoAbrir | kAoGravar, TipoCausa::DoArquivo},
    {SystemError::NameTooLong, Msg::CaminhoInvalido, kAoAbrir | kAoGravar, TipoCausa::DoArquivo},
    {SystemError::TooManyOpenFiles, Msg::MuitosArquivosAbertos, kAoAbrir, TipoCausa::DeAcesso},
    {SystemError::AccessDenied, Msg::AcessoNegadoAoArquivo, kSempre, TipoCausa::DeAcesso},
    {SystemError::WriteProtected, Msg::AcessoNegadoAoArquivo, kSempre, TipoCausa::DeAcesso},
    // Its message is also that of a file that is not of the system (CCFArqDyn), which is the file's own fault.
    {SystemError::InvalidHandle, Msg::ArquivoInvalido, kSempre, TipoCausa::DoArquivo},
    {SystemError::BadSeek, Msg::PosicaoInvalidaNoArquivo, kAoLer | kAoGravar, TipoCausa::DoArquivo},
    {SystemError::DeviceFailure, Msg::FalhaNoDisco, kAoLer | kAoGravar | kAoFechar, TipoCausa::DeAcesso},
    {SystemError::SharingViolation, Msg::ArquivoEmUso, kSempre, TipoCausa::DeAcesso},
    {SystemError::LockViolation, Msg::ArquivoBloqueado, kSempre, TipoCausa::DeAcesso},
    {SystemError::DiskFull, Msg::DiscoCheio, kAoAbrir | kAoGravar, TipoCausa::DeAcesso},
    {SystemError::EndOfFile, Msg::FimDeArquivo, kAoLer, TipoCausa::DoArquivo},
    {SystemError::NotAFile, Msg::NaoEhArquivo, kSempre, TipoCausa::DoArquivo},
    {SystemError::LinkLoop, Msg::AtalhosEmLaco, kSempre, TipoCausa::DoArquivo},
    {SystemError::GeneralFailure, Msg::ErroDeArquivo, kSempre, TipoCausa::DeAcesso},
};

// What the layer makes of a cause that it does not tell by itself, and of an access refused to a read-only file.
constexpr NumeroMensagem kOutrasFalhasDeAcesso[] = {Msg::ErroDeArquivo, Msg::ErroArquivoDesconhecido,
                                                    Msg::ArquivoSomenteLeitura};

const Causa* BuscaCausa(SystemError erro) {
    const auto causa = std::ranges::find(kCausas, erro, &Causa::erro);
    return causa == std::end(kCausas) ? nullptr : causa;
}

struct FalhaComArquivo {
    HRESULT hr = S_OK;
    std::string nome;
};

thread_local FalhaComArquivo ultimaFalha;
thread_local CCFVigiaAcesso* vigiaDaThread = nullptr;

// The failed writes of this process that could not be undone at once, at most one a file: its writers repair it
// before they do anything else.
struct ReparoPendente {
    std::string nome;
    uint64_t inicio = 0;
    std::vector<uint8_t> anteriores;  // what the range held, as far as the file reached
    std::vector<uint8_t> tentados;    // what the write was to put there
    std::optional<uint64_t> corte;    // where the file ended, when the write ran past its end
};

std::mutex g_mutexReparos;
std::vector<ReparoPendente> g_reparos;
std::atomic<bool> g_haReparos{false};

// The name under which a pending repair is kept: one file, whatever path to its folder or link a writer names it by.
std::string ChaveReparo(const std::string& nome) {
    return platform::CanonicalPath(nome);
}

std::optional<ReparoPendente> RetiraReparo(const std::string& nome) {
    if (!g_haReparos.load(std::memory_order_acquire))
        return std::nullopt;
    const std::string chave = ChaveReparo(nome);
    const std::scoped_lock trava(g_mutexReparos);
    const auto achado = std::ranges::find(g_reparos, chave, &ReparoPendente::nome);
    if (achado == g_reparos.end())
        return std::nullopt;
    ReparoPendente reparo = std::move(*achado);
    g_reparos.erase(achado);
    g_haReparos.store(!g_reparos.empty(), std::memory_order_release);
    return reparo;
}

void DevolveReparo(ReparoPendente reparo) {
    const std::scoped_lock trava(g_mutexReparos);
    std::erase_if(g_reparos, [&](const ReparoPendente& outro) { return outro.nome == reparo.nome; });
    g_reparos.push_back(std::move(reparo));
    g_haReparos.store(true, std::memory_order_release);
}

// Whether the file still holds what the failed write left: each byte of the range the old one or the new one, or a
// zero past the old end, and nothing after the range that was not there before.
bool AindaComoDeixado(const ReparoPendente& reparo, std::span<const uint8_t> atuais, uint64_t tamanho) {
    const uint64_t fimTentado = reparo.inicio + reparo.tentados.size();
    if (reparo.corte ? tamanho > std::max(*reparo.corte, fimTentado)
                     : tamanho < reparo.inicio + reparo.anteriores.size())
        return false;
    for (size_t i = 0; i < atuais.size(); ++i) {
        const bool antigo = i < reparo.anteriores.size() ? atuais[i] == reparo.anteriores[i] : atuais[i] == 0;
        if (!antigo && atuais[i] != reparo.tentados[i])
            return false;
    }
    return true;
}

bool EhSomenteLeitura(const std::string& nome) {
    const auto info = platform::GetFileInfo(nome);
    return info && info->readOnly;
}

}  // namespace

void GuardaArquivoDaFalha(HRESULT hr, std::string_view nome) {
    if (!Failed(hr))
        return;
    ultimaFalha = {hr, std::string(nome)};
    if (vigiaDaThread != nullptr && Succeeded(vigiaDaThread->m_falha) && EhFalhaDeAcesso(hr)) {
        vigiaDaThread->m_falha = hr;
        vigiaDaThread->m_arquivo = nome;
    }
}

bool EhFalhaDeAcesso(HRESULT hr) {
    if (hr == E_OUTOFMEMORY)
        return true;
    const auto codigo = static_cast<uint32_t>(hr);
    if ((codigo & 0xFFFF0000u) == 0x80070000u) {
        // A cause that the layer does not know is no fact about the file either.
        const Causa* causa = BuscaCausa(SystemError{codigo & 0xFFFFu});
        return causa == nullptr || causa->natureza == TipoCausa::DeAcesso;
    }
    const NumeroMensagem mensagem = MensagemDaFalha(hr);
    if (mensagem == 0)
        return false;
    return std::ranges::find(kOutrasFalhasDeAcesso, mensagem) != std::end(kOutrasFalhasDeAcesso) ||
           std::ranges::any_of(kCausas, [mensagem](const Causa& causa) {
               return causa.mensagem == mensagem && causa.natureza == TipoCausa::DeAcesso;
           });
}

bool EhFalhaDaExecucao(HRESULT hr) {
    if (!Failed(hr))
        return false;
    const bool doSistema = (static_cast<uint32_t>(hr) & 0xFFFF0000u) == 0x80070000u;
    return EhFalhaDeAcesso(hr) || (!doSistema && MensagemDaFalha(hr) == 0);
}

CCFVigiaAcesso::CCFVigiaAcesso() : m_anterior(std::exchange(vigiaDaThread, this)) {}

CCFVigiaAcesso::~CCFVigiaAcesso() {
    vigiaDaThread = m_anterior;
}

const CCFVigiaAcesso* CCFVigiaAcesso::DaThread() {
    return vigiaDaThread;
}

std::string ArquivoDaFalha(HRESULT hr) {
    return Failed(hr) && ultimaFalha.hr == hr ? ultimaFalha.nome : std::string();
}

void EsqueceArquivoDaFalha() {
    ultimaFalha = {};
}

HRESULT FalhaDaCausa(SystemError erro) {
    if (erro == SystemError::None)
        return S_OK;
    const Causa* causa = BuscaCausa(erro);
    return Falha(causa ? causa->mensagem : Msg::ErroArquivoDesconhecido);
}

std::string TextoDaFalhaDeArquivo(HRESULT hr) {
    const auto codigo = static_cast<uint32_t>(hr);
    const Causa* causa = (codigo & 0xFFFF0000u) == 0x80070000u ? BuscaCausa(SystemError{codigo & 0xFFFFu}) : nullptr;
    return TextoDaFalha(causa ? Falha(causa->mensagem) : hr);
}

namespace Msg {
inline constexpr NumeroMensagem ArquivoNaoGravadoPorque = 982;
inline constexpr NumeroMensagem TextoDoArquivo = 1000;
}  // namespace Msg

std::string ComArquivo(std::string_view arquivo, std::string_view texto) {
    return arquivo.empty() ? std::string(texto)
                           : PreencheMensagem(LeTextoMensagem(Msg::TextoDoArquivo), arquivo, texto);
}

std::string TextoDoErro(const CCFDadosErro& erro) {
    std::string texto = erro.GetMensagemErro();
    if (texto.empty() && erro.GetCodigoErro() != 0)
        texto = LeTextoMensagem(erro.GetCodigoErro());
    if (texto.empty() && Failed(erro.GetHr()))
        texto = TextoDaFalhaDeArquivo(erro.GetHr());
    return texto.empty() ? texto : ComArquivo(erro.GetArquivoErro(), texto);
}

std::string TextoDaFalhaDeGravacao(std::string_view nome, const platform::FileError& erro) {
    // A general failure's own words are kept, as for a signature that could not be made.
    const std::string_view motivo(erro.what());
    const std::string causa = erro.Code() == SystemError::GeneralFailure
                                  ? std::string(motivo.substr(std::min(erro.Path().size() + 2, motivo.size())))
                                  : TextoDaFalhaDeArquivo(erro.Result());
    return PreencheMensagem(LeTextoMensagem(Msg::ArquivoNaoGravadoPorque), nome, causa);
}

HRESULT CCFArqBase::ComNome(HRESULT hr) const {
    GuardaArquivoDaFalha(hr, m_nome);
    return hr;
}

HRESULT CCFArqBase::Traduz(SystemError erro, Operacao operacao) const {
    if (erro == SystemError::None)
        return S_OK;
    if (erro == SystemError::AccessDenied && operacao == Operacao::Abrir && EhSomenteLeitura(m_nome))
        return Falha(Msg::ArquivoSomenteLeitura);
    constexpr unsigned kBitDaOperacao[] = {kAoAbrir, kAoLer, kAoGravar, kAoFechar};
    const Causa* causa = BuscaCausa(erro);
    const bool propria = causa && (causa->operacoes & kBitDaOperacao[static_cast<size_t>(operacao)]);
    return Falha(propria ? causa->mensagem : Msg::ErroDeArquivo);
}

CCFArqBase::~CCFArqBase() {
    if (const HRESULT hr = Fechar(); Failed(hr))
        GravaTrace("Erro ao fechar arquivo %s (0x%08X)", m_nome, hr);
}

HRESULT CCFArqBase::Aponta(const std::string& nome, ModoArquivo modo, Criacao criacao) {
    const HRESULT hr = Fechar();
    m_nome = nome;
    m_modo = modo;
    m_criacao = criacao;
    return hr;
}

HRESULT CCFArqBase::AbrirArquivo() {
    using enum ModoArquivo;
    if (EstaAberto())
        return S_OK;
    if (m_nome.empty() || (m_modo != Leitura && m_modo != Gravacao && m_modo != Recriacao))
        return Falha(Msg::AberturaInvalida);
    if (CCFEscopoMetodo::EmLeitura() && m_modo == Recriacao)
        CF_RETORNA_SE_FALHA(ComNome(CCFEscopoMetodo::AntesDeCriar(m_nome)));

    HRESULT hr = Traduz(ErrorOf([&] { AbreDescritor(); }), Operacao::Abrir);
    if (Succeeded(hr)) {
        const bool abrindo = std::exchange(m_abrindo, true);
        hr = OnAberto();
        m_abrindo = abrindo;
    }
    if (Failed(hr)) {
        m_ausente = false;
        std::ignore = platform::Attempt([&] { FechaDescritor(); });
    }
    return hr;
}

void CCFArqBase::AbreDescritor() {
    m_tamanho.reset();
    m_fimLido.reset();
    m_semOperacao.reset();
    const bool recria = m_modo == ModoArquivo::Recriacao;
    const auto acesso = m_modo == ModoArquivo::Leitura ? platform::OpenMode::Read : platform::OpenMode::ReadWrite;
    try {
        m_arquivo = platform::File(m_nome, acesso);
    } catch (const platform::FileError& erro) {
        if (erro.Code() != SystemError::FileNotFound || (m_criacao == Criacao::Nunca && !recria))
            throw;
        // A read makes nothing: what it finds is what an empty file holds, and a writer within it could write nothing
        // to it either.
        if (!recria && CCFEscopoMetodo::EmLeitura()) {
            m_ausente = true;
            return;
        }
        // Readers create files too, and hold no lock: the file appears whole, and whoever comes second leaves it alone.
        platform::CreateFileWithContent(m_nome, GetCabecalho());
        m_arquivo = platform::File(m_nome, acesso);
    }
    if (m_modo == ModoArquivo::Leitura)
        return;

    if (!m_arquivo.TryLock() && !CCFArqMarca::EsperaTravaDeArquivo(m_arquivo))
        throw platform::FileError(SystemError::SharingViolation, m_nome, "has another writer");
    // Asked of the file too, because the system lets a privileged user write to anything. The size is taken under the
    // lock: from now on only this writer changes it.
    const platform::File::Status estado = m_arquivo.GetStatus();
    if (estado.readOnly)
        throw platform::FileError(SystemError::AccessDenied, m_nome, "read-only");
    if (recria) {
        RetiraReparo(m_nome);  // no record of the file stays to repair
        CCFArqIntencao::PreparaAlteracao(m_nome, m_arquivo, 0, estado.size, estado.size);
        const std::string cabecalho = GetCabecalho();
        m_arquivo.Resize(0);
        OnGravado();
        m_arquivo.WriteAt(0, platform::AsBytes(cabecalho));
        m_gravado = true;
        m_modo = ModoArquivo::Gravacao;  // or reopening would drop the records again
        m_tamanho = cabecalho.size();
    } else {
        m_tamanho = estado.size;
    }
}

HRESULT CCFArqBase::Sincroniza() {
    // The system forgets what it failed to sync, and would call a second attempt a success.
    // Within an operation that wrote to the file, its end syncs it.
    if (std::exchange(m_gravado, false) && Succeeded(m_falhaSincronizacao) &&
        !CCFArqIntencao::AdiaSincronizacao(m_nome))
        m_falhaSincronizacao = CCFArqBase::Traduz(ErrorOf([&] { m_arquivo.Sync(); }), Operacao::Gravar);
    return m_falhaSincronizacao;
}

HRESULT CCFArqBase::Fechar() {
    if (std::exchange(m_ausente, false)) {
        OnFechado();
        return S_OK;
    }
    if (!EstaAberto())
        return S_OK;
    const HRESULT sincronizacao = Sincroniza();
    m_falhaSincronizacao = S_OK;
    m_tamanho.reset();
    m_fimLido.reset();
    m_semOperacao.reset();
    OnFechado();
    const HRESULT fechamento = CCFArqBase::Traduz(ErrorOf([&] { FechaDescritor(); }), Operacao::Fechar);
    return Failed(sincronizacao) ? sincronizacao : fechamento;
}

void CCFArqBase::FechaDescritor() {
    if (!CCFArqIntencao::GuardaDescritor(m_nome, m_arquivo))
        m_arquivo.Close();
}

int64_t CCFArqBase::GetLength() {
    uint64_t tamanho = 0;
    return Failed(Mede(tamanho)) ? -1 : static_cast<int64_t>(tamanho);
}

HRESULT CCFArqBase::Prepara() {
    // A missing file is looked for at each read, which finds it as soon as a writer has made it; outside a read's
    // scope, a writer makes it now.
    if (m_ausente && !m_abrindo)
        m_ausente = false;
    CF_RETORNA_SE_FALHA(AbrirArquivo());
    return m_modo == ModoArquivo::Leitura || m_ausente ? S_OK : Repara();
}

HRESULT CCFArqBase::Repara() {
    std::optional<ReparoPendente> reparo = RetiraReparo(m_nome);
    if (!reparo)
        return S_OK;
    bool reparado = false;
    const SystemError erro = ErrorOf([&] {
        const uint64_t tamanho = m_arquivo.Size();
        std::vector<uint8_t> atuais(reparo->tentados.size());
        atuais.resize(m_arquivo.ReadAt(reparo->inicio, atuais));
        if (!AindaComoDeixado(*reparo, atuais, tamanho)) {
            GravaTrace(
                "O arquivo %s foi gravado por outro processo depois de uma gravação que falhou na posição %I64d, "
                "que não é desfeita",
                m_nome, static_cast<int64_t>(reparo->inicio));
            return;
        }
        if (!reparo->anteriores.empty())
            m_arquivo.WriteAt(reparo->inicio, reparo->anteriores);
        if (reparo->corte && tamanho > *reparo->corte)
            m_arquivo.Resize(*reparo->corte);
        reparado = true;
    });
    if (erro != SystemError::None) {
        DevolveReparo(std::move(*reparo));
        return Traduz(erro, Operacao::Gravar);
    }
    if (reparado) {
        m_gravado = true;
        m_tamanho.reset();
        OnGravado();
    }
    return S_OK;
}

void CCFArqBase::GuardaReparo(uint64_t inicio, std::span<const uint8_t> anteriores, std::span<const uint8_t> tentados,
                              std::optional<uint64_t> corte) const {
    GravaTrace("Uma gravação que falhou no arquivo %s, na posição %I64d, não pôde ser desfeita: será antes da próxima",
               m_nome, static_cast<int64_t>(inicio));
    DevolveReparo({.nome = ChaveReparo(m_nome),
                   .inicio = inicio,
                   .anteriores = {anteriores.begin(), anteriores.end()},
                   .tentados = {tentados.begin(), tentados.end()},
                   .corte = corte});
}

HRESULT CCFArqBase::Mede(uint64_t& tamanho, bool inteiro) {
    CF_RETORNA_SE_FALHA(Prepara());
    if (m_ausente) {
        tamanho = GetCabecalho().size();
        return S_OK;
    }
    if (m_tamanho) {
        tamanho = *m_tamanho;
        return S_OK;
    }
    if (m_modo != ModoArquivo::Leitura)
        return Traduz(ErrorOf([&] { m_tamanho = tamanho = m_arquivo.Size(); }), Operacao::Ler);
    if (inteiro)
        return Traduz(ErrorOf([&] { tamanho = m_arquivo.Size(); }), Operacao::Ler);
    return TraduzLeitura([&] { tamanho = FimParaLeitor(m_arquivo.Size()); });
}

HRESULT CCFArqBase::TraduzLeitura(const std::function<void()>& leitura) const {
    try {
        leitura();
        return S_OK;
    } catch (const platform::FileError& erro) {
        if (erro.Path().empty() || erro.Path() == m_nome)
            return Traduz(erro.Code(), Operacao::Ler);
        const HRESULT hr = FalhaDaCausa(erro.Code());
        GuardaArquivoDaFalha(hr, erro.Path());
        return hr;
    }
}

uint64_t CCFArqBase::FimParaLeitor(std::optional<uint64_t> tamanho) {
    if (tamanho && m_fimLido && m_fimLido->tamanho == *tamanho && m_fimLido->fim == *tamanho)
        return *tamanho;
    uint64_t medido = 0;
    const uint64_t fim = CCFArqIntencao::TamanhoParaLeitor(m_nome, [&] { return medido = m_arquivo.Size(); });
    m_fimLido = FimLido{medido, fim};
    return fim;
}

void CCFArqBase::MedeParaLeitor(std::span<CCFArqBase* const> arquivos) {
    std::vector<CCFArqBase*> leitores;
    std::vector<std::string> nomes;
    for (CCFArqBase* arquivo : arquivos) {
        if (arquivo->m_arquivo.IsOpen() && arquivo->m_modo == ModoArquivo::Leitura &&
            (nomes.empty() || platform::ParentFolder(arquivo->m_nome) == platform::ParentFolder(nomes.front()))) {
            leitores.push_back(arquivo);
            nomes.push_back(arquivo->m_nome);
        }
    }
    std::vector<uint64_t> medidos(leitores.size());
    std::ignore = platform::Attempt([&] {
        const std::vector<uint64_t> fins = CCFArqIntencao::TamanhosParaLeitor(
            nomes, [&](size_t i) { return medidos[i] = leitores[i]->m_arquivo.Size(); });
        for (size_t i = 0; i < leitores.size(); ++i)
            leitores[i]->m_fimLido = FimLido{medidos[i], fins[i]};
    });
}

size_t CCFArqBase::LeParaLeitor(uint64_t inicio, std::span<uint8_t> destino,
                                std::optional<CCFArqIntencao::AposLeitura>& apos) {
    // Up to the size last measured, when the read would reach past it: a read that reaches the end of a file reads
    // once more only to find it there. The file's state after the read, which the look at the operations needs,
    // tells whether the file has grown since, and then the rest is read.
    const uint64_t medido = m_fimLido ? m_fimLido->tamanho : UINT64_MAX;
    const bool limitado = inicio < medido && destino.size() > medido - inicio;
    const std::span<uint8_t> pedido = limitado ? destino.first(static_cast<size_t>(medido - inicio)) : destino;
    size_t lidos = m_arquivo.ReadAt(inicio, pedido);
    if (lidos == 0)
        return 0;
    apos = CCFArqIntencao::AposLeitura::De(m_arquivo);
    if (limitado && lidos == pedido.size() && apos->estado.size > inicio + lidos) {
        lidos += m_arquivo.ReadAt(inicio + lidos, destino.subspan(lidos));
        apos = CCFArqIntencao::AposLeitura::De(m_arquivo);
    }
    return lidos;
}

HRESULT CCFArqBase::LeBytes(uint64_t inicio, std::span<uint8_t> destino, size_t& lidos, bool inteiro) {
    CF_RETORNA_SE_FALHA(Prepara());
    lidos = 0;
    if (m_ausente) {
        const std::string cabecalho = GetCabecalho();
        if (inicio < cabecalho.size()) {
            lidos = std::min<size_t>(destino.size(), cabecalho.size() - static_cast<size_t>(inicio));
            std::copy_n(cabecalho.begin() + static_cast<ptrdiff_t>(inicio), lidos, destino.begin());
        }
        return S_OK;
    }
    if (m_modo != ModoArquivo::Leitura)
        return Traduz(ErrorOf([&] { lidos = m_arquivo.ReadAt(inicio, destino); }), Operacao::Ler);
    std::optional<CCFArqIntencao::AposLeitura> apos;
    CF_RETORNA_SE_FALHA(Traduz(ErrorOf([&] { lidos = LeParaLeitor(inicio, destino, apos); }), Operacao::Ler));
    if (lidos == 0)
        return S_OK;
    // Bytes past the end last found are looked at once they have been read: an operation notes a file's size before it
    // writes there, and an undo that takes them away shows in the size. Those before it stand.
    if (!inteiro && !(m_fimLido && inicio + lidos <= m_fimLido->fim)) {
        uint64_t fim = 0;
        CF_RETORNA_SE_FALHA(TraduzLeitura([&] { fim = FimParaLeitor(std::nullopt); }));
        lidos = fim > inicio ? static_cast<size_t>(std::min<uint64_t>(lidos, fim - inicio)) : 0;
    }
    return TraduzLeitura([&] {
        lidos = CCFArqIntencao::ComoAntesDasOperacoes(m_nome, m_arquivo, inicio, destino.first(lidos), *apos,
                                                      m_semOperacao);
    });
}

HRESULT CCFArqBase::AbreParaGravar() {
    CF_RETORNA_SE_FALHA(AbrirArquivo());
    if (m_modo == ModoArquivo::Leitura)
        return Falha(Msg::AcessoNegadoAoArquivo);
    if (m_ausente) {
        // Opened within a read's scope: a write there is refused, and one made after it creates the file.
        CF_RETORNA_SE_FALHA(ComNome(CCFEscopoMetodo::AntesDeCriar(m_nome)));
        m_ausente = false;
        CF_RETORNA_SE_FALHA(AbrirArquivo());
    }
    return Repara();
}

HRESULT CCFArqBase::AntesDeAlterar(uint64_t inicio, uint64_t quantidade, std::span<const uint8_t> atuais) {
    CF_RETORNA_SE_FALHA(ComNome(CCFEscopoMetodo::AntesDeGravar(m_nome)));
    if (!CCFArqIntencao::EmOperacao())
        return ComNome(CCFArqChamadas::ForaDeOperacao());
    uint64_t tamanho = 0;
    HRESULT hr = Mede(tamanho);
    if (Succeeded(hr))
        hr = ComNome(CCFArqIntencao::AntesDeAlterar(m_nome, m_arquivo, inicio, quantidade, tamanho, atuais));
    // A change that its operation could not note is a failed write of the step that it was part of.
    if (Failed(hr))
        CCFEscopoMetodo::AposFalhaDeGravacao(hr);
    return hr;
}

HRESULT CCFArqBase::GravaBytes(uint64_t inicio, std::span<const uint8_t> bytes, std::span<const uint8_t> atuais) {
    CF_RETORNA_SE_FALHA(AbreParaGravar());
    CF_RETORNA_SE_FALHA(AntesDeAlterar(inicio, bytes.size(), atuais));
    m_gravado = true;
    const SystemError erro = ErrorOf([&] { m_arquivo.WriteAt(inicio, bytes); });
    if (erro == SystemError::None && m_tamanho)
        m_tamanho = std::max(*m_tamanho, inicio + bytes.size());
    else
        m_tamanho.reset();  // a failed write may have put a part on the disk
    OnGravado();
    const HRESULT hr = Traduz(erro, Operacao::Gravar);
    if (Failed(hr))
        CCFEscopoMetodo::AposFalhaDeGravacao(hr);
    return hr;
}

HRESULT CCFArqBase::RegravaBytes(uint64_t inicio, std::span<const uint8_t> bytes) {
    CF_RETORNA_SE_FALHA(AbreParaGravar());
    std::vector<uint8_t> anteriores(bytes.size());
    size_t lidos = 0;
    CF_RETORNA_SE_FALHA(LeBytes(inicio, anteriores, lidos));
    const std::vector<uint8_t> ajustados = SobreArmazenados(inicio, {anteriores.data(), lidos}, bytes);
    if (!ajustados.empty())
        bytes = ajustados;
    const HRESULT hr = GravaBytes(inicio, bytes, {anteriores.data(), lidos});
    if (Succeeded(hr))
        return hr;
    const auto restaura = [&] {
        m_arquivo.WriteAt(inicio, {anteriores.data(), lidos});
        if (lidos < bytes.size())
            m_arquivo.Resize(inicio + lidos);
    };
    if (platform::Attempt(restaura))
        OnGravado();
    else
        GuardaReparo(inicio, {anteriores.data(), lidos}, bytes,
                     lidos < bytes.size() ? std::optional<uint64_t>(inicio + lidos) : std::nullopt);
    return hr;
}

HRESULT CCFArqBase::Estende(uint64_t fim, uint64_t inicio, std::span<const uint8_t> bytes) {
    CF_RETORNA_SE_FALHA(AbreParaGravar());
    CF_RETORNA_SE_FALHA(AntesDeAlterar(fim, UINT64_MAX - fim));  // what lay past the good data
    const auto corta = [&] {
        m_tamanho.reset();
        m_arquivo.Resize(fim);
    };
    if (inicio > fim) {
        const HRESULT cortado = Traduz(ErrorOf(corta), Operacao::Gravar);
        if (Failed(cortado))
            CCFEscopoMetodo::AposFalhaDeGravacao(cortado);
        CF_RETORNA_SE_FALHA(cortado);
    }
    const HRESULT hr = GravaBytes(inicio, bytes);
    if (Failed(hr) && platform::Attempt(corta))
        OnGravado();
    return hr;
}

std::string TextoDaFalhaDasConfiguracoes() {
    const auto& falha = GetFalhaConfiguracoes();
    if (!falha)
        return {};
    const std::string danificado = VerificaArquivoConfiguracoes(falha->arquivo);
    return danificado.empty() ? TextoDaFalhaDeGravacao(falha->arquivo, falha->erro) : danificado;
}
