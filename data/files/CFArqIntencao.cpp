#include "data/files/CFArqIntencao.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include <zlib.h>

#include "base/EscopoChamada.h"
#include "base/Trace.h"
#include "base/settings/Paths.h"
#include "data/files/CFArqBase.h"
#include "data/files/CFArqBuffer.h"
#include "data/files/CFArqChamadas.h"
#include "data/files/CFArqEx.h"
#include "data/files/CFArqMarca.h"
#include "data/files/MsgArquivos.h"
#include "platform/Clock.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"
#include "platform/Process.h"

using platform::SystemError;

namespace {

// The groups whose intent records a writer looks at: every value that a lock can have.
constexpr int kGrupos = CF_MARCA_BASE_LOCAL + 1;

constexpr std::array<char, 8> kAssinatura{'Z', 'Q', 'I', 'N', 'T', 'E', 'N', 'C'};
constexpr size_t kTamanhoCabecalho = kAssinatura.size() + sizeof(uint64_t);

// The most descriptors of files that their writers have closed that an operation keeps for its end.
constexpr size_t kDescritoresGuardados = 32;

// A note as stored: its fixed part, then the file's name, then the bytes that were there.
enum TipoNota : uint32_t {
    Tamanho = 1,   // the file's size before the operation first wrote to it
    Conteudo = 2,  // what the bytes at `posicao` were before a write over them
};

#pragma pack(push, 1)
struct CabecalhoNota {
    uint32_t crc;  // of the rest of the note
    uint32_t tipo;
    uint64_t operacao;  // the record's, so that no stale tail passes for a note of this operation
    uint64_t posicao;   // the size, or where the bytes go
    uint32_t tamanhoNome;
    uint32_t tamanhoBytes;
};
#pragma pack(pop)
static_assert(sizeof(CabecalhoNota) == 32);

constexpr uint32_t kTamanhoMaximoNome = 4096;

struct Nota {
    TipoNota tipo;
    std::string arquivo;  // the full name
    uint64_t posicao;
    std::vector<uint8_t> bytes;
};

std::string NomeIntencao(std::string_view diretorio, int grupo) {
    return ConcatenaPath(diretorio, Formata("XXINTENCAO%d.DAT", grupo));
}

// Where recovering writers take turns, so that none writes a file that another is putting back. It also holds a number
// for each group, which an operation changes as it opens the group's record, under the record's lock and before its
// first note; and, with its lock, the turn of a reader that operations keep from reading (VezDoLeitor).
std::string NomeRecuperacao(std::string_view diretorio) {
    return ConcatenaPath(diretorio, "XXINTENCAO.DAT");
}

using Numeros = std::array<uint64_t, kGrupos>;

// A folder as the thread's memories of it are kept, whether it is named with its last separator, as a table names it,
// or without, as a file's folder is.
std::string_view SemSeparadorFinal(std::string_view diretorio) {
    while (diretorio.size() > 1 && (diretorio.back() == '/' || diretorio.back() == '\\'))
        diretorio.remove_suffix(1);
    return diretorio;
}

// The numbers files that the thread's open call has read, each through the descriptor that it opened at its first read
// in the call: a reader reads the numbers at nearly every read of a file changed lately, and opening the file each time
// costs more than the read. A file found missing is not kept, since the first operation in the folder makes it; nor is
// one that has lost its name since (removed, or a copy put over it by a rename, as a folder put back from a backup
// is): the operations that open after that write the file that has the name then. The descriptors stay open until the
// thread's first read of the numbers in another call, or outside one.
struct NumerosDaChamada {
    uint64_t chamada = 0;
    std::map<std::string, platform::File, std::less<>> arquivos;
};

thread_local NumerosDaChamada t_numeros;

// The file holds the numbers of the groups up to the last whose record an operation has opened: one read of a few
// bytes at its start gives them all.
void LeNumerosDe(const platform::File& arquivo, Numeros& numeros) {
    arquivo.ReadOnceAt(0, {reinterpret_cast<uint8_t*>(numeros.data()), sizeof numeros});
}

// Zeros for a group whose record no operation has opened since the file was made.
Numeros LeNumeros(const std::string& diretorio) {
    Numeros numeros{};
    const uint64_t chamada = CCFEscopoChamada::Atual();
    if (t_numeros.chamada != chamada) {
        t_numeros.arquivos.clear();
        t_numeros.chamada = chamada;
    }
    const std::string_view pasta = SemSeparadorFinal(diretorio);
    if (const auto guardado = t_numeros.arquivos.find(pasta); guardado != t_numeros.arquivos.end()) {
        bool nomeado = false;
        try {
            LeNumerosDe(guardado->second, numeros);
            // Asked after the read: a file named then was named at the read, as nothing names a removed file again.
            nomeado = guardado->second.GetStatus().named;
        } catch (const platform::FileError&) {
            t_numeros.arquivos.erase(guardado);
            throw;
        }
        if (nomeado)
            return numeros;
        t_numeros.arquivos.erase(guardado);
        numeros = {};
    }
    platform::File arquivo;
    try {
        arquivo = platform::File(NomeRecuperacao(diretorio), platform::OpenMode::Read);
    } catch (const platform::FileError& erro) {
        if (erro.Code() != SystemError::FileNotFound && erro.Code() != SystemError::PathNotFound)
            throw;
        return numeros;
    }
    LeNumerosDe(arquivo, numeros);
    if (chamada != 0)
        t_numeros.arquivos.emplace(pasta, std::move(arquivo));
    return numeros;
}

void GravaNumero(platform::File& numeros, int grupo, uint64_t numero) {
    numeros.WriteAt(static_cast<uint64_t>(grupo) * sizeof numero,
                    {reinterpret_cast<const uint8_t*>(&numero), sizeof numero});
}

// A reader that operations keep from two agreeing looks takes its turn on the numbers file (VezDoLeitor), with its
// exclusive lock: an operation opens with the file's shared lock, which it cannot have then, and waits. So no
// operation opens in the folder until the reader has read; those already open only end, and the reader's looks soon
// agree. The turn serves only the reader's progress, never what it reads: an operation that waits longer than a
// writer waits for a lock opens anyway, as it does beside a reader of an older build, which takes no turn.
// The file is the numbers', open to write them, with its shared lock. Throws FileError.
platform::File AbreNumerosAposLeitor(const std::string& diretorio) {
    platform::File numeros(NomeRecuperacao(diretorio), platform::OpenMode::OpenOrCreate);
    if (numeros.TryLockShared())
        return numeros;
    for (const auto limite = platform::Uptime() + CCFArqMarca::kEsperaMaxima; platform::Uptime() < limite;) {
        platform::Sleep(std::chrono::milliseconds(1));
        if (numeros.TryLockShared())
            return numeros;
    }
    GravaTrace("Um leitor da pasta %s ocupou sua vez além do limite: a operação segue", diretorio);
    return numeros;
}

// The reader's turn, taken when it can be: none while the folder has no numbers file (no operation has opened there),
// while an operation is opening, or while another reader has its turn. Throws FileError.
std::optional<platform::File> VezDoLeitor(const std::string& diretorio) {
    std::optional<platform::File> vez;
    try {
        vez.emplace(NomeRecuperacao(diretorio), platform::OpenMode::Read);
    } catch (const platform::FileError& erro) {
        if (erro.Code() != SystemError::FileNotFound && erro.Code() != SystemError::PathNotFound)
            throw;
        return std::nullopt;
    }
    if (!vez->TryLock())
        vez.reset();
    return vez;
}

// A record as a look at its folder finds it: its size and last change, none when it is missing.
using EstadoRegistro = std::optional<std::pair<uint64_t, platform::Time>>;

EstadoRegistro EstadoDe(const std::string& nome) {
    const auto info = platform::GetFileInfo(nome);
    return info ? EstadoRegistro(std::pair(info->size, info->modified)) : EstadoRegistro();
}

struct Visto {
    uint64_t numero = 0;
    EstadoRegistro estado;
};

// For each folder that the thread has looked at, the number of each group whose record it last found ended with nobody
// at it, and the record's state, both taken before it looked; or the number that its own operation gave the record that
// it has just ended, and the state that it left. An operation that opens the record later holds the record's lock from
// before it changes the number until it ends, so while the number is the same the record is still ended, and the next
// look skips it. A writer that leaves the numbers alone (an older build's) or a folder put back from a copy changes the
// record itself.
thread_local std::map<std::string, std::array<std::optional<Visto>, kGrupos>, std::less<>> t_vistos;

// How many times the thread has remembered a record so. A look that finds every record as remembered vouches only for
// bytes read after the last of them was found ended (AposLeitura): an operation open at an earlier read may have ended,
// or been undone, before it.
thread_local uint64_t t_lembrados = 0;

void Lembra(std::optional<Visto>& visto, Visto lembrado) {
    visto = std::move(lembrado);
    ++t_lembrados;
}

// The folders that the thread's open call has looked at for its readers, since an operation of the process, on this
// thread or another, last ended without its undo: it left its record to the next look.
struct OlhadasDaChamada {
    uint64_t chamada = 0;
    uint64_t naoDesfeitas = 0;
    std::set<std::string, std::less<>> pastas;
};

thread_local OlhadasDaChamada t_olhadas;
std::atomic<uint64_t> g_naoDesfeitas = 0;

// A folder's (SemSeparadorFinal).
std::array<std::optional<Visto>, kGrupos>& VistosDe(std::string_view diretorio) {
    diretorio = SemSeparadorFinal(diretorio);
    const auto achado = t_vistos.find(diretorio);
    return achado != t_vistos.end() ? achado->second : t_vistos[std::string(diretorio)];
}

// A file inside the record's folder is named from it, so that a copy of the folder puts back its own files. The folder
// may be named with or without its last separator; a name kept relative never starts with one.
std::string NomeGuardado(const std::string& diretorio, const std::string& arquivo) {
    const std::string prefixo = ConcatenaPath(diretorio, "/");
    return arquivo.starts_with(prefixo) ? arquivo.substr(prefixo.size()) : arquivo;
}

std::string NomeLido(const std::string& diretorio, const std::string& guardado) {
    return guardado.starts_with('/') ? guardado : ConcatenaPath(diretorio, guardado);
}

uint32_t Crc(std::span<const uint8_t> bytes, uint32_t crc = 0) {
    return static_cast<uint32_t>(::crc32(crc, bytes.data(), static_cast<uInt>(bytes.size())));
}

std::vector<uint8_t> Serializa(const Nota& nota, uint64_t operacao, const std::string& nome) {
    CabecalhoNota cabecalho{.tipo = nota.tipo,
                            .operacao = operacao,
                            .posicao = nota.posicao,
                            .tamanhoNome = static_cast<uint32_t>(nome.size()),
                            .tamanhoBytes = static_cast<uint32_t>(nota.bytes.size())};
    std::vector<uint8_t> saida(sizeof cabecalho);
    saida.insert(saida.end(), nome.begin(), nome.end());
    saida.insert(saida.end(), nota.bytes.begin(), nota.bytes.end());
    std::memcpy(saida.data(), &cabecalho, sizeof cabecalho);
    cabecalho.crc = Crc({saida.data() + sizeof(uint32_t), saida.size() - sizeof(uint32_t)});
    std::memcpy(saida.data(), &cabecalho.crc, sizeof cabecalho.crc);
    return saida;
}

// The size of the whole note of the operation that starts at `inicio`, if one does.
std::optional<uint64_t> NotaInteira(std::span<const uint8_t> conteudo, size_t inicio, uint64_t operacao) {
    if (conteudo.size() - inicio < sizeof(CabecalhoNota))
        return std::nullopt;
    CabecalhoNota cabecalho;
    std::memcpy(&cabecalho, conteudo.data() + inicio, sizeof cabecalho);
    const uint64_t tamanho = uint64_t{sizeof cabecalho} + cabecalho.tamanhoNome + cabecalho.tamanhoBytes;
    if (cabecalho.operacao != operacao || cabecalho.tamanhoNome > kTamanhoMaximoNome ||
        (cabecalho.tipo != Tamanho && cabecalho.tipo != Conteudo) || tamanho > conteudo.size() - inicio ||
        Crc(conteudo.subspan(inicio + sizeof(uint32_t), tamanho - sizeof(uint32_t))) != cabecalho.crc)
        return std::nullopt;
    return tamanho;
}

// Whether a whole note of the operation lies anywhere after `inicio`. Its number is looked for first, where a note
// would carry it: a note of another operation, or bytes of no note, are never taken for one.
bool HaNotaDepois(std::span<const uint8_t> conteudo, size_t inicio, uint64_t operacao) {
    constexpr size_t kPosicaoDoNumero = offsetof(CabecalhoNota, operacao);
    std::array<uint8_t, sizeof operacao> numero;
    std::memcpy(numero.data(), &operacao, sizeof operacao);
    for (size_t busca = inicio + 1 + kPosicaoDoNumero; busca < conteudo.size();) {
        const auto achado =
            std::search(conteudo.begin() + static_cast<ptrdiff_t>(busca), conteudo.end(), numero.begin(), numero.end());
        if (achado == conteudo.end())
            return false;
        const auto posicao = static_cast<size_t>(achado - conteudo.begin());
        if (NotaInteira(conteudo, posicao - kPosicaoDoNumero, operacao))
            return true;
        busca = posicao + 1;
    }
    return false;
}

struct Notas {
    uint64_t operacao = 0;  // the record's, when it holds an operation's mark
    std::vector<Nota> lidas;
    // A note that fails its check is followed by one of the same operation. Only the last note can be cut short by a
    // write or a kill, so this is damage, and an undo from the notes before it would put back only a part.
    bool danificadas = false;
};

// The notes of a record as far as they are whole: a note cut short or from an earlier operation ends them.
Notas LeNotas(const std::string& diretorio, std::span<const uint8_t> conteudo) {
    Notas notas;
    if (conteudo.size() < kTamanhoCabecalho || !std::equal(kAssinatura.begin(), kAssinatura.end(), conteudo.begin()))
        return notas;
    uint64_t& operacao = notas.operacao;
    std::memcpy(&operacao, conteudo.data() + kAssinatura.size(), sizeof operacao);
    size_t inicio = kTamanhoCabecalho;
    for (std::optional<uint64_t> tamanho; (tamanho = NotaInteira(conteudo, inicio, operacao)); inicio += *tamanho) {
        CabecalhoNota cabecalho;
        std::memcpy(&cabecalho, conteudo.data() + inicio, sizeof cabecalho);
        const auto nome = conteudo.subspan(inicio + sizeof cabecalho, cabecalho.tamanhoNome);
        const auto bytes = conteudo.subspan(inicio + sizeof cabecalho + cabecalho.tamanhoNome, cabecalho.tamanhoBytes);
        notas.lidas.push_back({static_cast<TipoNota>(cabecalho.tipo),
                               NomeLido(diretorio, std::string(nome.begin(), nome.end())), cabecalho.posicao,
                               std::vector<uint8_t>(bytes.begin(), bytes.end())});
    }
    notas.danificadas = HaNotaDepois(conteudo, inicio, operacao);
    return notas;
}

// An ended record keeps its size, so that ending it and the next operation's notes change no more than a few bytes of
// it in place: its mark goes.
void EncerraRegistro(platform::File& registro) {
    constexpr std::array<uint8_t, kAssinatura.size()> kSemMarca{};
    registro.WriteAt(0, kSemMarca);
    registro.Sync();
}

enum class Situacao {
    Pendente,  // holds an operation's mark
    Livre,     // missing, or ended with nobody at it
    Incerta,   // ended but locked, by an operation that may be opening it
};

// A group's intent record opened to be read; none when it is missing. Every read of a record opens it here and reads
// through what this gives: an open or a read that fails throws the FileError of the record, with its own cause and its
// name. Taken for a record that may be opening, such a failure would keep each reader looking again, while the disk
// or the descriptors stay short, until it gave up on the file that it reads, told as that file in use.
std::optional<platform::File> AbreRegistro(const std::string& nome) {
    try {
        return platform::File(nome, platform::OpenMode::Read);
    } catch (const platform::FileError& erro) {
        if (erro.Code() == SystemError::FileNotFound)
            return std::nullopt;
        throw;
    }
}

// Throws FileError (AbreRegistro).
Situacao Examina(const std::string& nome) {
    std::optional<platform::File> registro = AbreRegistro(nome);
    if (!registro)
        return Situacao::Livre;
    const auto marcado = [&] {
        std::array<uint8_t, kTamanhoCabecalho> cabecalho{};
        return registro->ReadAt(0, cabecalho) == cabecalho.size() &&
               std::equal(kAssinatura.begin(), kAssinatura.end(), cabecalho.begin());
    };
    // Read again under the lock: an operation that took the record between the first read and the lock, and ended
    // with its process, has left its mark.
    if (marcado())
        return Situacao::Pendente;
    if (registro->TryLock())
        return marcado() ? Situacao::Pendente : Situacao::Livre;
    return Situacao::Incerta;
}

// The notes of a group's intent record while its operation is open; none for an ended record or a record too short for
// a head, which leaves the reader to see the files as they are. Throws FileError (AbreRegistro).
Notas NotasAbertas(const std::string& diretorio, const std::string& nome) {
    const auto info = platform::GetFileInfo(nome);
    if (!info || info->isFolder || info->size < kTamanhoCabecalho)
        return {};
    std::string conteudo;
    if (const std::optional<platform::File> registro = AbreRegistro(nome)) {
        std::array<uint8_t, kAssinatura.size()> marca{};
        if (registro->ReadAt(0, marca) == marca.size() && std::equal(marca.begin(), marca.end(), kAssinatura.begin()))
            conteudo = registro->ReadAll();
    }
    return LeNotas(diretorio, {reinterpret_cast<const uint8_t*>(conteudo.data()), conteudo.size()});
}

// A failure to reach a file of the operations' folder, as a result kept with that file's name.
HRESULT FalhaDoArquivo(const platform::FileError& erro) {
    const HRESULT hr = FalhaDaCausa(erro.Code());
    GuardaArquivoDaFalha(hr, erro.Path());
    return hr;
}

// Whether a note's file is the one that a reader names: by its name as it stands, or else through every link.
bool MesmoArquivo(const std::string& anotado, const std::string& arquivo) {
    if (anotado == arquivo)
        return true;
    return ExtraiNomeArquivo(anotado) == ExtraiNomeArquivo(arquivo) &&
           platform::CanonicalPath(anotado) == platform::CanonicalPath(arquivo);
}

// What a reader's look at a folder's intent records finds: enough to tell whether an operation opened or ended between
// two looks, and the notes of the operations open at the look that the reader asked for.
struct Olhada {
    // A record that an operation may be opening, or that could not be read.
    static constexpr uint64_t kIncerta = UINT64_MAX;

    std::optional<Numeros> numeros;
    std::array<uint64_t, kGrupos> abertas{};  // the number of the operation open in each record, 0 for none
    std::vector<Nota> notas;

    // A record that may be opening at one look and ending at the other, with every write of its operation made in
    // between, looks the same at both: no look that finds one vouches for what was read.
    bool MesmoEstado(const Olhada& outra) const {
        return !Avancou(outra) && std::ranges::find(abertas, kIncerta) == abertas.end();
    }
    // Whether the writers moved on from one look to the other: an operation opened or ended, or a record that may be
    // opening was found opened or ended. Two looks that are not the same state but find nothing moved on have met a
    // record held with no mark at both.
    bool Avancou(const Olhada& outra) const {
        return !numeros || numeros != outra.numeros || abertas != outra.abertas;
    }
};

// Takes what the reader needs from the notes of one open record, in their order, moving into `escolhidas` those that
// the look is to keep.
using EscolheNotas = std::function<void(std::vector<Nota>& lidas, std::vector<Nota>& escolhidas)>;

// A record that the thread found ended with nobody at it (VistosDe) is passed over while its number stays:
// an operation that opens it changes the number before its first note. Another is looked into, and remembered so when
// it is found ended. `propria`, the thread's own record, is passed over. Numbers that cannot be read leave every record
// to be looked into. `examinou` tells whether any record was looked into. A numbers file or a record that cannot be
// read throws its FileError, which names it: no later look would find more, and no reader may vouch for bytes without
// it.
Olhada Olha(const std::string& diretorio, const std::string* propria, std::array<std::optional<Visto>, kGrupos>& vistos,
            bool& examinou, const EscolheNotas& escolhe) {
    Olhada olhada;
    examinou = false;
    olhada.numeros = LeNumeros(diretorio);
    for (size_t grupo = 0; grupo < kGrupos; ++grupo) {
        auto& visto = vistos[grupo];
        if (olhada.numeros && visto && visto->numero == (*olhada.numeros)[grupo])
            continue;
        const std::string nome = NomeIntencao(diretorio, static_cast<int>(grupo));
        if (propria && nome == *propria)
            continue;
        examinou = true;
        visto.reset();
        const EstadoRegistro estado = EstadoDe(nome);
        switch (Examina(nome)) {
            case Situacao::Livre:
                if (olhada.numeros)
                    Lembra(visto, Visto{(*olhada.numeros)[grupo], estado});
                break;
            case Situacao::Incerta: olhada.abertas[grupo] = Olhada::kIncerta; break;
            case Situacao::Pendente: {
                Notas notas = NotasAbertas(diretorio, nome);
                // A record whose notes are damaged keeps its mark and its number; the files read as they are.
                olhada.abertas[grupo] = notas.operacao != 0 ? notas.operacao : Olhada::kIncerta;
                escolhe(notas.lidas, olhada.notas);
                break;
            }
        }
    }
    return olhada;
}

// Puts into `bytes`, which a file holds from `inicio` on, what the notes give back, from the last to the first: each
// byte as the first note over it has it, from before its operation.
void PoeNotasSobre(std::span<const Nota> notas, uint64_t inicio, std::span<uint8_t> bytes) {
    for (auto nota = notas.rbegin(); nota != notas.rend(); ++nota) {
        const uint64_t de = std::max(inicio, nota->posicao);
        const uint64_t ate = std::min(inicio + bytes.size(), nota->posicao + nota->bytes.size());
        if (de < ate)
            std::memcpy(bytes.data() + (de - inicio), nota->bytes.data() + (de - nota->posicao), ate - de);
    }
}

// Applies the notes from the last to the first, which takes each file back through every state that the operation
// gave it, and syncs each file once its first note is applied, closing it, so that an undo over many files holds few
// of them open. Throws FileError.
void PoeDeVolta(std::span<const Nota> notas) {
    std::map<std::string, const Nota*, std::less<>> primeiras;
    for (const Nota& nota : notas)
        primeiras.try_emplace(nota.arquivo, &nota);
    std::map<std::string, platform::File, std::less<>> abertos;
    for (auto nota = notas.rbegin(); nota != notas.rend(); ++nota) {
        auto aberto = abertos.find(nota->arquivo);
        if (aberto == abertos.end()) {
            // A file that is gone has nothing to put back.
            if (!platform::FileExists(nota->arquivo))
                continue;
            aberto = abertos.emplace(nota->arquivo, platform::File(nota->arquivo, platform::OpenMode::ReadWrite)).first;
        }
        platform::File& arquivo = aberto->second;
        if (nota->tipo == Conteudo)
            arquivo.WriteAt(nota->posicao, nota->bytes);
        else if (arquivo.Size() > nota->posicao)
            arquivo.Resize(nota->posicao);
        if (primeiras.at(nota->arquivo) == &*nota) {
            arquivo.Sync();
            abertos.erase(aberto);
        }
    }
}

}  // namespace

struct CCFArqIntencao::Registro {
    struct Tocado {
        size_t ordem = 0;  // of the first write, in which the files are synced
        // What the end syncs the file through: its writer's descriptor while it is open, then `guardado`, which the
        // writer left as it closed the file. None for a file that no writer's descriptor wrote: it is opened again.
        platform::File* aberto = nullptr;
        platform::File guardado;
    };

    std::string diretorio;
    std::string nome;
    int grupo = 0;
    platform::File arquivo;  // open and locked from the first note on
    uint64_t operacao = 0;
    uint64_t fim = 0;
    bool porSincronizar = false;
    // From the moment its end begins to clear the record's mark: an undo after that must put the mark back first, or
    // an undo cut short would leave half of it with nothing that tells the next writer to finish it.
    bool marcaApagada = false;
    std::vector<Nota> notas;
    std::map<std::string, Tocado> tocados;
    // A joined operation starts a stretch of notes of its own, which an undo of it alone can rely on: what was noted
    // in an earlier stretch is noted again.
    uint32_t trecho = 0;
    std::set<std::pair<std::string, uint32_t>> medidos;                         // files whose size is noted
    std::set<std::tuple<std::string, uint64_t, uint64_t, uint32_t>> guardados;  // ranges whose bytes are noted
    size_t descritoresGuardados = 0;  // the files' that writers have left to the operation
    std::vector<platform::File> marcas;
    std::vector<std::function<void()>> aoTerminar;

    // These throw FileError.
    void Anota(Nota nota);
    // Puts the mark of the operation back on its record, whose notes are all there, and syncs it.
    void Remarca();
    void Sincroniza();
    void Esvazia();
};

namespace {

thread_local CCFArqIntencao::Registro* t_ativa = nullptr;

// The mark of an open record, with the number of its operation.
std::vector<uint8_t> CabecalhoDoRegistro(uint64_t operacao) {
    std::vector<uint8_t> cabecalho(kAssinatura.begin(), kAssinatura.end());
    cabecalho.resize(kTamanhoCabecalho);
    std::memcpy(cabecalho.data() + kAssinatura.size(), &operacao, sizeof operacao);
    return cabecalho;
}

// The process takes part: a process that a fork made draws the same numbers as the one that made it.
uint64_t NovaOperacao() {
    thread_local std::mt19937_64 sorteio(std::random_device{}());
    return (sorteio() ^ (static_cast<uint64_t>(static_cast<uint32_t>(platform::CurrentProcessId())) << 32)) | 1;
}

}  // namespace

void CCFArqIntencao::Registro::Anota(Nota nota) {
    std::vector<uint8_t> bytes = Serializa(nota, operacao, NomeGuardado(diretorio, nota.arquivo));
    if (!arquivo.IsOpen()) {
        // Before the record's lock, which a reader would find held with no mark, as if this operation were stuck.
        platform::File numeros = AbreNumerosAposLeitor(diretorio);
        platform::File aberto(nome, platform::OpenMode::OpenOrCreate);
        // Only a writer that found this record ended may hold it, for a moment. What an earlier operation left past
        // these notes carries its number, and is no note of this one.
        aberto.Lock();
        // Whoever found the record ended, before this, looks at it again.
        GravaNumero(numeros, grupo, operacao);
        arquivo = std::move(aberto);
    }
    if (fim == 0) {
        const std::vector<uint8_t> cabecalho = CabecalhoDoRegistro(operacao);
        bytes.insert(bytes.begin(), cabecalho.begin(), cabecalho.end());
    }
    // A note cut short by a failed write is never read: its check fails, and the next one goes over it.
    arquivo.WriteAt(fim, bytes);
    fim += bytes.size();
    porSincronizar = true;
    notas.push_back(std::move(nota));
}

void CCFArqIntencao::Registro::Remarca() {
    arquivo.WriteAt(0, CabecalhoDoRegistro(operacao));
    arquivo.Sync();
    marcaApagada = false;
}

void CCFArqIntencao::Registro::Sincroniza() {
    if (std::exchange(porSincronizar, false))
        arquivo.Sync();
}

void CCFArqIntencao::Registro::Esvazia() {
    if (!arquivo.IsOpen())
        return;
    marcaApagada = true;
    EncerraRegistro(arquivo);
    marcaApagada = false;
    fim = 0;
    // Still under its lock, with the number that this operation gave it.
    Lembra(VistosDe(diretorio)[static_cast<size_t>(grupo)], Visto{operacao, EstadoDe(nome)});
}

CCFArqIntencao::CCFArqIntencao() = default;

CCFArqIntencao::~CCFArqIntencao() {
    if (EstaAberta()) {
        if (const HRESULT hr = Desfaz(); Failed(hr))
            GravaTrace("Operação não desfeita (0x%08X): a próxima gravação na pasta a desfaz", hr);
    }
}

HRESULT CCFArqIntencao::Inicia(const CCFArqBuffer& tabela, GrupoMarca grupo) {
    CF_RETORNA_SE_FALHA(tabela.VerificaInicializacao());
    return Inicia(tabela.GetDiretorioMarca(), grupo);
}

HRESULT CCFArqIntencao::Inicia(std::string_view diretorioMarca, GrupoMarca grupo) {
    if (EstaAberta() || diretorioMarca.empty())
        return Falha(Msg::AberturaInvalida);
    if (t_ativa) {
        m_estado = Estado::Unida;
        m_marco = t_ativa->notas.size();
        ++t_ativa->trecho;
        return S_OK;
    }
    m_registro = std::make_unique<Registro>();
    m_registro->diretorio = std::string(diretorioMarca);
    m_registro->nome = NomeIntencao(diretorioMarca, grupo);
    m_registro->grupo = grupo;
    m_registro->operacao = NovaOperacao();
    m_estado = Estado::Aberta;
    t_ativa = m_registro.get();
    return S_OK;
}

HRESULT CCFArqIntencao::Conclui() {
    if (m_estado == Estado::Unida) {
        m_estado = Estado::Fechada;
        ++t_ativa->trecho;
        return S_OK;
    }
    if (m_estado == Estado::Fechada)
        return Falha(Msg::AberturaInvalida);
    Registro& registro = *m_registro;
    const SystemError erro = platform::ErrorOf([&] {
        // The identity of the call that this operation serves, if any, stands or goes with its data.
        CCFArqChamadas::AoConcluir(registro.diretorio, registro.grupo);
        registro.Sincroniza();
        std::vector<std::pair<const std::string*, Registro::Tocado*>> arquivos(registro.tocados.size());
        for (auto& [nome, tocado] : registro.tocados)
            arquivos[tocado.ordem] = {&nome, &tocado};
        // A file with no descriptor left is opened again for a moment each time, so that an operation over many files
        // holds no more descriptors at its end than while it wrote.
        const auto sincroniza = [](const std::string& nome, const Registro::Tocado& tocado, bool espera) {
            platform::File aberto;
            platform::File* arquivo = tocado.aberto;
            if (!arquivo) {
                if (!platform::FileExists(nome))
                    return;
                aberto = platform::File(nome, platform::OpenMode::ReadWrite);
                arquivo = &aberto;
            }
            if (espera)
                arquivo->Sync();
            else
                arquivo->StartSync();
        };
        // All are on their way to the disk before the first sync waits, so that their writes go together; each sync
        // still reports its own file's failure, in the order of the first writes.
        for (const auto& [nome, tocado] : arquivos)
            sincroniza(*nome, *tocado, false);
        for (const auto& [nome, tocado] : arquivos)
            sincroniza(*nome, *tocado, true);
        registro.Esvazia();
        // A reader of the process that filled its buffer while the operation was open holds the files as they were
        // before it (ComoAntesDasOperacoes), and no later write need come to make that buffer stale.
        for (const auto& [nome, tocado] : registro.tocados)
            CCFArqEx::DescartaBuffersDe(nome);
    });
    if (erro != SystemError::None) {
        GravaTrace("Erro ao concluir a operação de %s (DWORD = %d): ela é desfeita", registro.nome, erro);
        std::ignore = Encerra(true);
        return FalhaDaCausa(erro);
    }
    return Encerra(false);
}

HRESULT CCFArqIntencao::Desfaz() {
    if (m_estado == Estado::Fechada)
        return S_OK;
    if (m_estado == Estado::Unida) {
        m_estado = Estado::Fechada;
        ++t_ativa->trecho;
        const std::span<const Nota> notas(t_ativa->notas);
        const SystemError erro = platform::ErrorOf([&] { PoeDeVolta(notas.subspan(m_marco)); });
        CCFArqEx::DescartaBuffers();
        return FalhaDaCausa(erro);
    }
    return Encerra(true);
}

HRESULT CCFArqIntencao::Encerra(bool desfazer) {
    Registro& registro = *m_registro;
    SystemError erro = SystemError::None;
    if (desfazer && !registro.notas.empty()) {
        erro = platform::ErrorOf([&] {
            if (registro.marcaApagada)
                registro.Remarca();
            PoeDeVolta(registro.notas);
            registro.Esvazia();
        });
        CCFArqEx::DescartaBuffers();
        if (erro != SystemError::None)
            GravaTrace("A operação de %s não pôde ser desfeita (DWORD = %d): a próxima gravação na pasta a desfaz",
                       registro.nome, erro);
    }
    t_ativa = nullptr;
    m_estado = Estado::Fechada;
    // The record's lock goes before the kept ones, so that whoever takes one of those finds a record left to undo.
    registro.arquivo = {};
    // Counted once the lock is gone, so that a call's reader that sees the count can undo the record.
    if (erro != SystemError::None)
        g_naoDesfeitas.fetch_add(1);
    const std::vector<std::function<void()>> aoTerminar = std::move(registro.aoTerminar);
    m_registro.reset();
    for (const auto& acao : aoTerminar)
        acao();
    return FalhaDaCausa(erro);
}

HRESULT CCFArqIntencao::Executa(std::string_view diretorioMarca, GrupoMarca grupo,
                                const std::function<HRESULT()>& corpo) {
    CCFArqIntencao operacao;
    CF_RETORNA_SE_FALHA(operacao.Inicia(diretorioMarca, grupo));
    CF_RETORNA_SE_FALHA(corpo());
    return operacao.Conclui();
}

HRESULT CCFArqIntencao::Recupera(std::string_view diretorioMarca) {
    const std::string diretorio(diretorioMarca);
    // The numbers come first: a record whose number changes later is looked at again.
    std::optional<Numeros> numeros;
    if (const SystemError erro = platform::ErrorOf([&] { numeros = LeNumeros(diretorio); }); erro != SystemError::None)
        GravaTrace("Erro ao ler %s (DWORD = %d)", NomeRecuperacao(diretorio), erro);
    auto& vistos = VistosDe(diretorio);
    // The thread's own operation is at work, and no other can hold its record.
    const std::string* propria = t_ativa ? &t_ativa->nome : nullptr;
    std::vector<std::pair<int, std::string>> pendentes;
    for (int grupo = 0; grupo < kGrupos; ++grupo) {
        auto& visto = vistos[static_cast<size_t>(grupo)];
        std::string nome = NomeIntencao(diretorioMarca, grupo);
        if (propria && nome == *propria)
            continue;
        const EstadoRegistro estado = EstadoDe(nome);
        if (numeros && visto && visto->numero == (*numeros)[static_cast<size_t>(grupo)] && visto->estado == estado)
            continue;
        visto.reset();
        Situacao situacao = Situacao::Incerta;
        // A record that cannot be read may hold an operation that no one has undone: no writer may go on over it.
        try {
            situacao = Examina(nome);
        } catch (const platform::FileError& erro) {
            GravaTrace("Erro ao ler %s (DWORD = %d)", nome, erro.Code());
            return FalhaDoArquivo(erro);
        }
        switch (situacao) {
            case Situacao::Pendente: pendentes.emplace_back(grupo, std::move(nome)); break;
            case Situacao::Livre:
                if (numeros)
                    Lembra(visto, Visto{(*numeros)[static_cast<size_t>(grupo)], estado});
                break;
            case Situacao::Incerta: break;
        }
    }
    if (pendentes.empty())
        return S_OK;

    std::string danificado;
    std::optional<platform::FileError> falha;
    try {
        platform::File vez(NomeRecuperacao(diretorioMarca), platform::OpenMode::OpenOrCreate);
        vez.Lock();
        for (const auto& [grupo, nome] : pendentes) {
            platform::File registro(nome, platform::OpenMode::ReadWrite);
            // Its owner is still at work, on files that no lock of this thread covers.
            if (!registro.TryLock())
                continue;
            const std::string conteudo = registro.ReadAll();
            const Notas notas =
                LeNotas(diretorio, {reinterpret_cast<const uint8_t*>(conteudo.data()), conteudo.size()});
            if (notas.danificadas) {
                danificado = nome;
                break;
            }
            if (notas.lidas.empty() && !conteudo.starts_with(std::string_view(kAssinatura.data(), kAssinatura.size())))
                continue;
            GravaTrace("Desfazendo a operação interrompida de %s (%d notas)", nome,
                       static_cast<int>(notas.lidas.size()));
            PoeDeVolta(notas.lidas);
            EncerraRegistro(registro);
            if (numeros)
                Lembra(vistos[static_cast<size_t>(grupo)],
                       Visto{(*numeros)[static_cast<size_t>(grupo)], EstadoDe(nome)});
        }
    } catch (const platform::FileError& erro) {
        falha = erro;
    }
    CCFArqEx::DescartaBuffers();
    if (!danificado.empty()) {
        // It stays as it is, for whoever restores the folder: cleared, it would let writers go on over a half
        // operation.
        GravaTrace("O registro de intenção %s está danificado: a operação interrompida não é desfeita", danificado);
        const HRESULT hr = Falha(Msg::RegistroIntencaoDanificado);
        GuardaArquivoDaFalha(hr, danificado);
        return hr;
    }
    if (falha) {
        GravaTrace("Uma operação interrompida na pasta %s não pôde ser desfeita (DWORD = %d)", diretorio,
                   falha->Code());
        return FalhaDoArquivo(*falha);
    }
    return S_OK;
}

HRESULT CCFArqIntencao::RecuperaParaLeitor(std::string_view diretorioMarca) {
    const uint64_t chamada = CCFEscopoChamada::Atual();
    if (chamada == 0)
        return Recupera(diretorioMarca);
    // Taken before the look: an operation left not undone after it makes the next reader look again.
    if (const uint64_t naoDesfeitas = g_naoDesfeitas.load();
        t_olhadas.chamada != chamada || t_olhadas.naoDesfeitas != naoDesfeitas)
        t_olhadas = {.chamada = chamada, .naoDesfeitas = naoDesfeitas, .pastas = {}};
    if (t_olhadas.pastas.contains(diretorioMarca))
        return S_OK;
    CF_RETORNA_SE_FALHA(Recupera(diretorioMarca));
    t_olhadas.pastas.emplace(diretorioMarca);
    return S_OK;
}

void CCFArqIntencao::PreparaAlteracao(const std::string& arquivo, const platform::File& aberto, uint64_t inicio,
                                      uint64_t quantidade, uint64_t tamanhoAtual, std::span<const uint8_t> atuais) {
    Registro* registro = t_ativa;
    if (!registro)
        return;
    if (!registro->medidos.contains({arquivo, registro->trecho})) {
        registro->Anota({Tamanho, arquivo, tamanhoAtual, {}});
        registro->medidos.insert({arquivo, registro->trecho});
        registro->tocados.try_emplace(arquivo, Registro::Tocado{registro->tocados.size()});
    }
    // What lies past the size that the file had as the stretch began is taken away by its note of that size.
    const uint64_t fim = std::min(inicio + quantidade, tamanhoAtual);
    if (inicio >= fim || registro->guardados.contains({arquivo, inicio, fim, registro->trecho}))
        return;
    Nota nota{Conteudo, arquivo, inicio, {}};
    if (atuais.size() >= fim - inicio) {
        nota.bytes.assign(atuais.begin(), atuais.begin() + static_cast<ptrdiff_t>(fim - inicio));
    } else {
        nota.bytes.resize(fim - inicio);
        nota.bytes.resize(aberto.ReadAt(inicio, nota.bytes));
    }
    registro->Anota(std::move(nota));
    registro->guardados.insert({arquivo, inicio, fim, registro->trecho});
}

HRESULT CCFArqIntencao::AntesDeAlterar(const std::string& arquivo, platform::File& aberto, uint64_t inicio,
                                       uint64_t quantidade, uint64_t tamanhoAtual, std::span<const uint8_t> atuais) {
    const SystemError erro = platform::ErrorOf([&] {
        PreparaAlteracao(arquivo, aberto, inicio, quantidade, tamanhoAtual, atuais);
        if (!t_ativa)
            return;
        const auto achado = t_ativa->tocados.find(arquivo);
        if (achado == t_ativa->tocados.end())
            return;
        Registro::Tocado& tocado = achado->second;
        if (tocado.aberto != &aberto) {
            tocado.aberto = &aberto;
            // A descriptor that an earlier writer of the file left.
            if (tocado.guardado.IsOpen()) {
                tocado.guardado = {};
                --t_ativa->descritoresGuardados;
            }
        }
    });
    if (erro != SystemError::None)
        GravaTrace("Erro ao anotar a intenção de gravar %s (DWORD = %d)", arquivo, erro);
    return FalhaDaCausa(erro);
}

bool CCFArqIntencao::GuardaDescritor(const std::string& arquivo, platform::File& aberto) {
    if (!t_ativa)
        return false;
    const auto tocado = t_ativa->tocados.find(arquivo);
    if (tocado == t_ativa->tocados.end() || tocado->second.aberto != &aberto)
        return false;
    // An operation over many files keeps no more descriptors than a few tables hold: the others are opened again.
    if (t_ativa->descritoresGuardados >= kDescritoresGuardados) {
        tocado->second.aberto = nullptr;
        return false;
    }
    // Another writer of the file, within the operation or after it, takes the file's lock as if it had been closed.
    aberto.Unlock();
    tocado->second.guardado = std::move(aberto);
    tocado->second.aberto = &tocado->second.guardado;
    ++t_ativa->descritoresGuardados;
    return true;
}

void CCFArqIntencao::AoTerminar(std::function<void()> acao) {
    if (t_ativa)
        t_ativa->aoTerminar.push_back(std::move(acao));
    else
        acao();
}

bool CCFArqIntencao::EmOperacao() {
    return t_ativa != nullptr;
}

uint64_t CCFArqIntencao::TamanhoParaLeitor(const std::string& arquivo, const std::function<uint64_t()>& mede) {
    return TamanhosParaLeitor({&arquivo, 1}, [&](size_t) { return mede(); }).front();
}

std::vector<uint64_t> CCFArqIntencao::TamanhosParaLeitor(std::span<const std::string> arquivos,
                                                         const std::function<uint64_t(size_t)>& mede) {
    // The records are looked at after the sizes: an operation notes a file's size before it writes there, so growth
    // that a size shows is in an open record by then, unless the operation has ended. One undone ends only once the
    // files that it cut are on the disk, so the cut shows in the sizes taken again after; the files are then measured
    // anew. A record that the thread found ended with nobody at it, and whose number, read after the sizes, is still
    // the one read before it was found so, is not looked into (Olha): no operation has opened it since, so none of its
    // group was open as the sizes were taken, to hold them back, and none has been undone after them, to cut them. When
    // every record is one of those, the sizes stand as first taken.
    constexpr int kTentativas = 8;
    if (arquivos.empty())
        return {};
    const std::string diretorio = platform::ParentFolder(arquivos.front());
    const std::string* propria = t_ativa ? &t_ativa->nome : nullptr;
    auto& vistos = VistosDe(diretorio);
    std::vector<uint64_t> fimDaVez;
    // The first note of a file in a record holds the size that an undo gives back.
    const EscolheNotas primeirosTamanhos = [&](std::vector<Nota>& lidas, std::vector<Nota>&) {
        for (size_t i = 0; i < arquivos.size(); ++i) {
            const auto nota = std::ranges::find_if(lidas, [&](const Nota& lida) {
                return lida.tipo == Tamanho && MesmoArquivo(lida.arquivo, arquivos[i]);
            });
            if (nota != lidas.end())
                fimDaVez[i] = std::min(fimDaVez[i], nota->posicao);
        }
    };
    std::vector<uint64_t> fim(arquivos.size(), UINT64_MAX);
    for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
        std::vector<uint64_t> tamanhos(arquivos.size());
        for (size_t i = 0; i < arquivos.size(); ++i)
            tamanhos[i] = mede(i);
        fimDaVez = tamanhos;
        bool examinou = false;
        Olha(diretorio, propria, vistos, examinou, primeirosTamanhos);
        if (!examinou)
            return tamanhos;
        bool cortado = false;
        for (size_t i = 0; i < arquivos.size(); ++i)
            cortado |= mede(i) < tamanhos[i];
        if (!cortado)
            return fimDaVez;
        for (size_t i = 0; i < arquivos.size(); ++i)
            fim[i] = std::min(fim[i], fimDaVez[i]);
    }
    return fim;
}

CCFArqIntencao::AposLeitura CCFArqIntencao::AposLeitura::De(const platform::File& aberto) {
    const platform::Time quando = platform::MachineNow();
    return {.quando = quando, .estado = aberto.GetStatus(), .lembrados = t_lembrados};
}

size_t CCFArqIntencao::ComoAntesDasOperacoes(const std::string& arquivo, const platform::File& aberto, uint64_t inicio,
                                             std::span<uint8_t> lidos, const AposLeitura& apos,
                                             std::optional<ArquivoSemOperacao>& semOperacao) {
    // A file's stamp moves on at a write only once the file system's clock has passed it, by less than this on every
    // file system that the data folder may be on.
    constexpr auto kRepouso = std::chrono::seconds(2);
    // Looks in a row, and then a pause before each, while operations keep opening and ending around the reads: bytes
    // that no two looks vouch for are never given back. The pause grows while the writers stand still.
    constexpr int kTentativas = 8;
    constexpr auto kPausa = std::chrono::milliseconds(1);
    constexpr auto kPausaMaxima = std::chrono::milliseconds(32);
    if (lidos.empty())
        return 0;
    const auto& [quando, estado, lembrados] = apos;
    if (semOperacao && estado.size == semOperacao->tamanho && estado.modified == semOperacao->alterado)
        return lidos.size();
    semOperacao.reset();
    const std::string diretorio = platform::ParentFolder(arquivo);
    const std::string* propria = t_ativa ? &t_ativa->nome : nullptr;
    auto& vistos = VistosDe(diretorio);
    bool examinou = false;
    const EscolheNotas sobreOArquivo = [&](std::vector<Nota>& lidas, std::vector<Nota>& escolhidas) {
        for (Nota& nota : lidas) {
            if (nota.tipo == Conteudo && MesmoArquivo(nota.arquivo, arquivo))
                escolhidas.push_back(std::move(nota));
        }
    };
    Olhada antes = Olha(diretorio, propria, vistos, examinou, sobreOArquivo);
    size_t quantos = lidos.size();
    // With every record as the thread last found it ended before the read, no operation has been open since: what was
    // read stands. A record found ended after the read, by a look for a file's end made since, leaves the read to be
    // made again.
    // Otherwise the bytes are read again between two looks that find the same operations open and the same numbers:
    // then none opened or ended in between, so each byte read either stands or is one that an operation open at both
    // looks has noted.
    // While the writers move on the reader waits, and after a few looks it takes its turn (VezDoLeitor), which lets
    // the operations open end and opens none. It gives up only on a writer that holds a record with no mark and moves
    // on no more for as long as a writer waits for a lock (a process stopped, or a disk that hangs).
    bool firme = !examinou && lembrados == t_lembrados;
    std::optional<platform::File> vez;
    auto pausa = kPausa;
    auto avancou = platform::Uptime();
    for (int tentativa = 0; !firme; ++tentativa) {
        if (tentativa >= kTentativas) {
            if (platform::Uptime() - avancou >= CCFArqMarca::kEsperaMaxima)
                throw platform::FileError(SystemError::SharingViolation, arquivo, "an operation's writer is stuck");
            platform::Sleep(pausa);
            if (!vez)
                vez = VezDoLeitor(diretorio);
            Olhada agora = Olha(diretorio, propria, vistos, examinou, sobreOArquivo);
            const bool moveu = agora.Avancou(antes);
            pausa = moveu ? kPausa : std::min(pausa * 2, kPausaMaxima);
            if (moveu)
                avancou = platform::Uptime();
            antes = std::move(agora);
        }
        quantos = aberto.ReadAt(inicio, lidos.first(quantos));
        Olhada depois = Olha(diretorio, propria, vistos, examinou, sobreOArquivo);
        firme = depois.MesmoEstado(antes);
        if (depois.Avancou(antes))
            avancou = platform::Uptime();
        antes = std::move(depois);
    }
    PoeNotasSobre(antes.notas, inicio, lidos.first(quantos));
    if (firme && antes.notas.empty() && estado.modified + kRepouso < quando)
        semOperacao = ArquivoSemOperacao{estado.size, estado.modified};
    return quantos;
}

bool CCFArqIntencao::AdiaSincronizacao(const std::string& arquivo) {
    return t_ativa && t_ativa->tocados.contains(arquivo);
}

bool CCFArqIntencao::GuardaMarca(platform::File& marca) {
    if (!t_ativa)
        return false;
    t_ativa->marcas.push_back(std::move(marca));
    return true;
}

bool CCFArqIntencao::TemMarca(const std::string& nomeMarca) {
    return t_ativa &&
           std::ranges::any_of(t_ativa->marcas, [&](const auto& marca) { return marca.Path() == nomeMarca; });
}
