/*
 * Finds the system's folders from the registry, moves table files between the transfer and the
 * live folders, and takes paths apart and joins them. An unregistered folder is the empty text,
 * and PathDentroDe carries that emptiness through to the paths built on it. An import can be
 * listed with ListaImportacao before its files are moved; ConcluiImportacaoListada later uses the
 * recorded prints to finish or drop each set of files. Within an open call the installation and
 * replicated folders are remembered per thread.
 */
#include "base/settings/Paths.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <zlib.h>

#include "base/EscopoChamada.h"
#include "base/Trace.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"

namespace {

using platform::kSeparators;

constexpr size_t npos = std::string_view::npos;
constexpr std::string_view kPastaTransferencia = "Transf";

bool EhSeparador(char c) {
    return kSeparators.find(c) != npos;
}

// Brings a registered folder to one form, with forward slashes and a final '/': "C:\ECF" becomes
// "C:/ECF/". An empty value must stay empty, or an unregistered folder would turn into "/", the
// root.
std::string LePasta(std::string_view chave, std::string_view nome, std::string_view maquina = {}) {
    std::string pasta = platform::WithForwardSlashes(LeValorRegistro(chave, nome, maquina));
    if (!pasta.empty() && pasta.back() != '/')
        pasta += '/';
    return pasta;
}

// Creates the folder on first use. A failure to create it is swallowed and the path is returned
// all the same, so the error shows when the caller uses the folder. An empty base gives an empty
// path and creates nothing.
std::string PastaDeTrabalho(std::string_view base, std::string_view nome) {
    std::string pasta = PathDentroDe(base, nome);
    if (!pasta.empty() && !platform::FolderExists(pasta))
        platform::Attempt([&] { platform::CreateFolder(pasta); });
    return pasta;
}

// This machine's folders of the system, as the thread's open call (CCFEscopoChamada) first read them, while this
// process writes none of its settings: each table that a call opens asks for its folder.
struct PastasDaChamada {
    // 0 stands for no call, so the initial value matches no open call.
    uint64_t chamada = 0;
    uint64_t geracao = 0;
    std::optional<std::string> instalacao;
    std::optional<std::string> replicado;
};

// One per thread, so it needs no lock.
thread_local PastasDaChamada t_pastas;

// Null outside a call.
PastasDaChamada* PastasDaChamadaAtual() {
    const uint64_t chamada = CCFEscopoChamada::Atual();
    if (chamada == 0)
        return nullptr;
    // Another call or a newer generation of the settings drops both folders at once, since the
    // replicated one is derived from the installation one.
    if (const uint64_t geracao = GetGeracaoConfiguracoes(); t_pastas.chamada != chamada || t_pastas.geracao != geracao)
        t_pastas = {.chamada = chamada, .geracao = geracao};
    return &t_pastas;
}

// Returns the remembered folder, or reads it and keeps it. An empty result is remembered too, as
// the optional then holds a value. Reading may come back here for the other folder, as
// GetPathReplicado does through GetPathInstalacao; the pointer stays good because it points to the
// thread's own struct.
std::string NaChamada(std::optional<std::string> PastasDaChamada::*pasta, const std::function<std::string()>& le) {
    PastasDaChamada* pastas = PastasDaChamadaAtual();
    if (!pastas)
        return le();
    if (!(pastas->*pasta))
        pastas->*pasta = le();
    return *(pastas->*pasta);
}

std::string PastaTransferencia(std::string_view empresa, bool replicado, std::string_view maquina) {
    return replicado ? GetPathTransferencia(maquina) : GetPathTransferenciaEmpresa(empresa, maquina);
}

std::string PastaDados(std::string_view empresa, bool replicado, std::string_view maquina) {
    return replicado ? GetPathReplicado(maquina) : GetPathEmpresa(empresa, maquina);
}

// Only the name is kept from the given path, so "x/y/A.DAT" leads to "A.DAT" in this folder. A
// path that ends in a separator, "." or "..", or a name with a NUL, gives the empty text, which
// callers must take as no path.
std::string MesmoNomeEm(std::string_view pasta, std::string_view arquivo) {
    const std::string nome = ExtraiNomeArquivo(arquivo);
    if (nome.empty() || nome == "." || nome == ".." || nome.find('\0') != npos)
        return {};
    return PathDentroDe(pasta, nome);
}

std::vector<std::string> ArquivosDeDados(std::string_view pasta) {
    return platform::ListFiles(pasta, std::string(kPrefixoArquivos) + "*.*");
}

// Whichever of dot and separator comes last decides: in "a.b/c" it is the '/', so the dot in the
// folder's name is not taken for an extension.
size_t PosicaoDaExtensao(std::string_view path) {
    const size_t posicao = path.find_last_of("./\\");
    return posicao != npos && path[posicao] == '.' ? posicao : npos;
}

// What a file holds, in a few bytes: its size and two sums of its content. A missing file is "-".
std::string ImpressaoDoArquivo(const std::string& path) {
    if (!platform::FileExists(path))
        return "-";
    const platform::File arquivo(path, platform::OpenMode::Read);
    constexpr size_t kBloco = 256 * 1024;
    std::vector<uint8_t> bloco(kBloco);
    // Called with a null buffer, zlib returns the starting value of each sum. An empty file
    // therefore prints as "0:00000000:00000001", which differs from the "-" of a missing one.
    uLong crc = crc32_z(0, nullptr, 0);
    uLong adler = adler32_z(0, nullptr, 0);
    uint64_t tamanho = 0;
    // Reads block by block from the offset reached so far until nothing more comes, so memory
    // stays at one block whatever the size of the file.
    for (size_t lidos; (lidos = arquivo.ReadAt(tamanho, bloco)) != 0; tamanho += lidos) {
        crc = crc32_z(crc, bloco.data(), lidos);
        adler = adler32_z(adler, bloco.data(), lidos);
    }
    return fmt::format("{}:{:08x}:{:08x}", tamanho, crc, adler);
}

// A line of an import's list: the file, the set of files that go back only together, and the print of the live file
// when the list was written.
struct Listado {
    std::string nome;
    std::string conjunto;
    std::string impressao;
    // The new file in the transfer folder, and below it the live one that it replaces. Both are
    // filled in by ConcluiImportacaoListada, not read from the list.
    std::string copia;
    std::string vivo;
    // At first it means that the live file's print differs from the listed one; ConcluiConjunto
    // later narrows it to the files that must stay as they are live.
    bool mudou = false;
    bool semCopia = false;  // moved already, or its new copy thrown away
};

// A line without a print names a file whose live table may have changed since: it counts as changed.
std::vector<Listado> LeListaImportacao(const std::string& texto) {
    std::vector<Listado> listados;
    std::istringstream linhas(texto);
    for (std::string linha; std::getline(linhas, linha);) {
        // The list is written with CR LF and getline removes just the LF; a CR left behind would
        // become part of the last field, and the print would never match.
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        if (linha.empty())
            continue;
        Listado listado;
        std::istringstream campos(linha);
        std::getline(campos, listado.nome, '\t');
        std::getline(campos, listado.conjunto, '\t');
        std::getline(campos, listado.impressao, '\t');
        // A line without a set makes the file a set of its own.
        if (listado.conjunto.empty())
            listado.conjunto = listado.nome;
        listados.push_back(std::move(listado));
    }
    return listados;
}

// The same name with another extension: a table and its compressed copy.
std::string Radical(const std::string& nome) {
    return nome.substr(0, nome.rfind('.'));
}

// The locks were free since the list was written, when the import was cut short. A set of which a live file changed
// since then holds a write that a service acknowledged: its new copies are thrown away, the changed ones last, so
// that a set cut short here is still seen as changed by the next try. But a set of which some file was moved already
// can no longer go back whole: the rest of it follows, but for a changed file and its compressed copy, which stay as
// they are live, so that the files moved do not stay beside the old compressed copies and tables of the set.
void ConcluiConjunto(std::vector<Listado>& arquivos) {
    bool comecado = false;
    for (Listado& listado : arquivos) {
        // For a file whose copy is gone, a changed live file means that the copy was moved over
        // it; an unchanged one means that the copy was thrown away. So only the first case marks
        // the set as begun.
        listado.mudou = ImpressaoDoArquivo(listado.vivo) != listado.impressao;
        comecado = comecado || (listado.semCopia && listado.mudou);
    }
    if (comecado) {
        std::set<std::string> mudados;
        for (const Listado& listado : arquivos)
            if (listado.mudou && !listado.semCopia)
                mudados.insert(Radical(listado.nome));
        // The mark is set anew by table: if A.DAT changed, the compressed copy with the radical
        // "A" stays live as well, even if its own print still matches. Files already moved lose
        // the mark.
        for (Listado& listado : arquivos)
            listado.mudou = !listado.semCopia && mudados.contains(Radical(listado.nome));
    }
    std::erase_if(arquivos, [](const Listado& listado) { return listado.semCopia; });
    if (arquivos.empty())
        return;
    // Puts the changed files at the end, so that looking at the last one tells whether there are
    // any. It also gives the order of removal: with A unchanged and B changed, a stop after
    // removing A's copy leaves B changed and the set not begun, so the next try drops B too.
    // Removing B's copy first would make the set look begun, and A would be moved.
    std::ranges::stable_partition(arquivos, [](const Listado& listado) { return !listado.mudou; });
    if (!arquivos.back().mudou || comecado) {
        for (const Listado& listado : arquivos)
            if (!listado.mudou)
                platform::RenameFile(listado.copia, listado.vivo, platform::IfExists::Replace);
    }
    if (!arquivos.back().mudou)
        return;
    for (const Listado& listado : arquivos) {
        // In a set already begun, the unchanged files were renamed just above and have no copy
        // left to remove.
        if (comecado && !listado.mudou)
            continue;
        GravaTrace("Importação interrompida: %s não foi copiado, pois a tabela mudou depois dela.", listado.nome);
        platform::RemoveFile(listado.copia);
    }
}

}  // namespace

// Only this machine's ZQECF folder is remembered during a call; other systems and machines are
// read from the registry each time.
std::string GetPathInstalacao(TipoSistema sistema, std::string_view maquina) {
    const auto le = [&] { return LePasta(GetChaveSistema(sistema), "Path", maquina); };
    return sistema == TipoSistema::ZQECF && maquina.empty() ? NaChamada(&PastasDaChamada::instalacao, le) : le();
}

std::string GetPathEmpresa(std::string_view empresa, std::string_view maquina) {
    return LePasta(GetChaveEmpresa(empresa), kPrefixoArquivos, maquina);
}

std::string GetPathRelatorios() {
    return LePasta(kChaveFabricante, "Relatorios");
}

std::string GetPathCadastros() {
    return LePasta(kChaveFabricante, "Cadastros");
}

std::string GetPathNFe() {
    return LePasta(kChaveFabricante, "NFe");
}

std::string GetPathImagens() {
    return LePasta(kChaveFabricante, "Imagens");
}

std::string GetPathMensagens() {
    return LePasta(kChaveFabricante, "Mensagens");
}

std::string GetPathAjuda() {
    return LePasta(kChaveFabricante, "Ajuda");
}

std::string GetPathLocalTalvo() {
    return LePasta(kChaveFabricante, "LocalTalvo");
}

std::string GetPathReplicado(std::string_view maquina) {
    const auto le = [&] { return PastaDeTrabalho(GetPathInstalacao(TipoSistema::ZQECF, maquina), "Replicado"); };
    return maquina.empty() ? NaChamada(&PastasDaChamada::replicado, le) : le();
}

// The folders are created from the outside in: GetPathReplicado makes "Replicado" before "Transf"
// is made inside it.
std::string GetPathTransferencia(std::string_view maquina) {
    return PastaDeTrabalho(GetPathReplicado(maquina), kPastaTransferencia);
}

std::string GetPathTransferenciaEmpresa(std::string_view empresa, std::string_view maquina) {
    return PastaDeTrabalho(GetPathEmpresa(empresa, maquina), kPastaTransferencia);
}

std::string GetPathBackupTEF() {
    return PastaDeTrabalho(GetPathInstalacao(), "BkpTEF");
}

// The subfolder must be a plain name: one with a separator or ".." gives the empty text. Unlike
// the working folders, this one is not created here.
std::string GetPathArquivosEletronicos(std::string_view subpasta) {
    if (!EhParteDeNomeSegura(subpasta))
        return {};
    return PathDentroDe(PathDentroDe(GetPathInstalacao(), "Arquivos-Eletronicos"), subpasta);
}

std::string GetPathTemporario() {
    // Joining with "/" leaves a single final separator: both "/tmp" and "/tmp/" give "/tmp/".
    return PathDentroDe(platform::TemporaryFolder(), "/");
}

// Empty when the file could not be created.
std::string GetArquivoTemporario(std::string_view prefixo) {
    std::string arquivo;
    platform::Attempt([&] { arquivo = platform::CreateTemporaryFile(prefixo); });
    return arquivo;
}

std::string MontaPathTransferencia(std::string_view arquivo, std::string_view empresa, bool replicado,
                                   std::string_view maquina) {
    return MesmoNomeEm(PastaTransferencia(empresa, replicado, maquina), arquivo);
}

std::string MontaPathDados(std::string_view arquivo, std::string_view empresa, bool replicado,
                           std::string_view maquina) {
    return MesmoNomeEm(PastaDados(empresa, replicado, maquina), arquivo);
}

// Must run once the new files are in the transfer folder and before any of them replaces a live
// one, since the prints taken here are what later tells an untouched live file from a changed one.
// A live file that does not exist yet is listed with "-". Returns false if the company has no
// folder or the list could not be written.
bool ListaImportacao(std::string_view empresa, const std::function<std::string(const std::string&)>& conjuntoDe) {
    const std::string pasta = PastaTransferencia(empresa, false, {});
    if (pasta.empty())
        return false;
    return platform::Attempt([&] {
        std::string lista;
        for (const std::string& nome : ArquivosDeDados(pasta)) {
            lista += fmt::format("{}\t{}\t{}\r\n", nome, conjuntoDe(nome),
                                 ImpressaoDoArquivo(MontaPathDados(nome, empresa, false)));
        }
        platform::ReplaceFile(ConcatenaPath(pasta, kArquivoImportacaoListada), lista);
    });
}

bool ConcluiImportacaoListada(std::string_view empresa) {
    const std::string pasta = PastaTransferencia(empresa, false, {});
    const std::string lista = ConcatenaPath(pasta, kArquivoImportacaoListada);
    // Without a list there is nothing pending, which counts as success. The folder is tested first
    // because joining an empty one would give a bare file name, looked up in the current folder.
    if (pasta.empty() || !platform::FileExists(lista))
        return true;
    return platform::Attempt([&] {
        // In the order of the list, by the first file of each set.
        std::vector<std::vector<Listado>> conjuntos;
        std::map<std::string, size_t> indices;
        for (Listado& listado : LeListaImportacao(platform::ReadFile(lista))) {
            listado.copia = MontaPathTransferencia(listado.nome, empresa, false);
            listado.vivo = MontaPathDados(listado.nome, empresa, false);
            if (listado.copia.empty() || listado.vivo.empty())
                continue;
            listado.semCopia = !platform::FileExists(listado.copia);
            // The next free position is offered as the index and used only if the set is new:
            // files of the sets X, Y, X go to positions 0, 1 and 0.
            const auto [indice, novo] = indices.try_emplace(listado.conjunto, conjuntos.size());
            if (novo)
                conjuntos.emplace_back();
            conjuntos[indice->second].push_back(std::move(listado));
        }
        for (std::vector<Listado>& arquivos : conjuntos)
            ConcluiConjunto(arquivos);
        // Removed last: if a step above fails or is cut short, the list stays and the next call
        // takes up the work from the state of the files.
        platform::RemoveFile(lista);
    });
}

bool LimpaDiretorioTransferencia(std::string_view empresa, bool replicado, bool removeDiretorio) {
    const std::string pasta = PastaTransferencia(empresa, replicado, {});
    // While the file that marks finished work is present, nothing is removed and the result is
    // false.
    if (pasta.empty() || platform::FileExists(ConcatenaPath(pasta, kArquivoTrabalhoConcluido)))
        return false;
    // A listed import is settled first, because the removal below would delete copies that still
    // have to replace live files. If that fails, the copies stay.
    if (!replicado && !ConcluiImportacaoListada(empresa))
        return false;
    const bool limpou = platform::Attempt([&] {
        for (const std::string& nome : ArquivosDeDados(pasta))
            platform::RemoveFile(ConcatenaPath(pasta, nome));
    });
    // Removing the folder is an extra: its failure, for instance because other files remain in it,
    // does not change the result.
    if (limpou && removeDiretorio)
        platform::Attempt([&] { platform::RemoveFolder(pasta); });
    return limpou;
}

// Copies over the live files and leaves the originals in the transfer folder. The first failure
// ends the loop and returns false, with the files copied until then already replaced.
bool CopiaTransferenciaParaDados(std::string_view empresa, bool replicado, std::string_view maquina) {
    const std::string origem = PastaTransferencia(empresa, replicado, maquina);
    const std::string destino = PastaDados(empresa, replicado, maquina);
    return !origem.empty() && !destino.empty() && platform::Attempt([&] {
        for (const std::string& nome : ArquivosDeDados(origem))
            platform::CopyFile(ConcatenaPath(origem, nome), ConcatenaPath(destino, nome), platform::IfExists::Replace);
    });
}

// Prefers the file in the "x64" subfolder. Without one it returns the path in the installation
// folder, whether or not a file is there, so finding out is left to whoever loads it.
std::string GetPathDLLSistema(std::string_view nome, TipoSistema sistema) {
    const std::string pasta = GetPathInstalacao(sistema);
    const std::string arquivo = platform::ModuleFileName(nome);
    const std::string em64Bits = PathDentroDe(PathDentroDe(pasta, "x64"), arquivo);
    return platform::FileExists(em64Bits) ? em64Bits : PathDentroDe(pasta, arquivo);
}

// A library that fails to load comes back as a default-constructed one, with no exception; the
// caller has to test it.
platform::Library CarregaDLLSistema(std::string_view nome, TipoSistema sistema) {
    const std::string path = GetPathDLLSistema(nome, sistema);
    platform::Library biblioteca;
    platform::Attempt([&] { biblioteca = platform::Library(path); });
    return biblioteca;
}

// Ensures one separator at the joint: "a" with "b", "a/" with "b" and "a/" with "/b" all give
// "a/b". If either part is empty, the other is returned as it is, with no separator added.
std::string ConcatenaPath(std::string_view pasta, std::string_view nome) {
    std::string path(pasta);
    if (!pasta.empty() && !nome.empty()) {
        if (EhSeparador(pasta.back()) && EhSeparador(nome.front()))
            nome.remove_prefix(1);
        else if (!EhSeparador(pasta.back()) && !EhSeparador(nome.front()))
            path += '/';
    }
    return path.append(nome);
}

// Use this rather than ConcatenaPath when the folder may be unknown: an empty folder gives an
// empty path, not a name relative to the current folder.
std::string PathDentroDe(std::string_view pasta, std::string_view nome) {
    return pasta.empty() ? std::string() : ConcatenaPath(pasta, nome);
}

// "x/a.txt" with "dat" or ".dat" gives "x/a.dat", and "x.y/a" gives "x.y/a.dat". An empty
// extension leaves a final dot, "x/a.", while a view with no data gives the empty text.
std::string AlteraExtensao(std::string_view path, std::string_view extensao) {
    if (path.empty() || extensao.data() == nullptr)
        return {};
    const size_t ponto = path.rfind('.');
    // A path such as "x/a.b/", whose last dot is in the name of a folder ended by a separator, is
    // returned unchanged.
    if (ponto != npos && path.find_first_of(kSeparators, ponto) == path.size() - 1)
        return std::string(path);
    std::string novo(path.substr(0, PosicaoDaExtensao(path)));
    if (!extensao.starts_with('.'))
        novo += '.';
    return novo.append(extensao);
}

std::string ExtraiDiretorio(std::string_view path) {
    // With no separator, npos + 1 wraps to 0 and the folder is empty; ExtraiNomeArquivo relies on
    // the same wrap to return the whole text. The two parts joined give the path back.
    return std::string(path.substr(0, path.find_last_of(kSeparators) + 1));
}

std::string ExtraiNomeArquivo(std::string_view path) {
    return std::string(path.substr(path.find_last_of(kSeparators) + 1));
}

std::string ExtraiExtensao(std::string_view path) {
    const size_t ponto = PosicaoDaExtensao(path);
    return ponto == npos ? std::string() : std::string(path.substr(ponto + 1));
}

// "C:/ECF" gives "C:/" and "C:" stays "C:". A path that begins with two backslashes gives the
// server's name with the separator after it, if there is one. Other paths, such as "/opt/ECF",
// have no root here and give the empty text.
std::string ExtraiRaiz(std::string_view path) {
    if (const size_t doisPontos = path.rfind(':'); doisPontos != npos) {
        const bool comSeparador = doisPontos + 1 < path.size() && EhSeparador(path[doisPontos + 1]);
        return std::string(path.substr(0, doisPontos + (comSeparador ? 2 : 1)));
    }
    if (!path.starts_with("\\\\"))
        return {};
    const size_t fimDoServidor = path.find_first_of(kSeparators, 2);
    return std::string(fimDoServidor == npos ? path : path.substr(0, fimDoServidor + 1));
}

// Tells whether the text can be part of a file name without leading to another folder. It refuses
// ".." anywhere, so "a..b" fails as well; the empty text passes.
bool EhParteDeNomeSegura(std::string_view texto) {
    return texto.find_first_of(platform::kSeparators) == npos && texto.find("..") == npos && texto.find('\0') == npos;
}
