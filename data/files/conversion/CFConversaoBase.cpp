/*
 * Implements the file handling that the conversion steps share, and the checks that stop a step
 * before it reads a damaged file or one of another layout. The class resolves names in the data
 * root and the work folder, lists split tables, and empties or copies back the work folder. The
 * free functions below it check lengths, runs of records and seals, and keep the mark that tells
 * finished work from leftovers. That mark decides what may be deleted: while it exists,
 * initialising and finalising leave the work folder alone. A step is therefore marked after its
 * files are written, and unmarked only after the copy and the version.
 */
#include "data/files/conversion/CFConversaoBase.h"

#include <algorithm>
#include <cctype>

#include "base/Trace.h"
#include "base/settings/Paths.h"
#include "data/files/MsgArquivos.h"
#include "data/files/Tabelas.h"
#include "platform/FileSystem.h"

HRESULT CCFConversaoBase::OnInicializa() {
    CF_RETORNA_SE_FALHA(m_arquivos.Inicializa(GetDadosInicializa()));
    // Finished work of an earlier run is not in the way: the driver copies it back before any step starts.
    REG_CF_TRABALHO_CONCLUIDO marca;
    // LimpaTrabalho fails on a marked folder, so calling it regardless would make Inicializa fail
    // before ConcluiTrabalhoAnterior could copy the work back.
    return LeMarcaTrabalho(marca) ? S_OK : LimpaTrabalho();
}

// Removes what a failed step left half written, but keeps a marked folder for the next run. Only
// the presence of the mark counts here, not its contents.
HRESULT CCFConversaoBase::OnFinaliza() {
    REG_CF_TRABALHO_CONCLUIDO marca;
    return LeMarcaTrabalho(marca) ? S_OK : LimpaTrabalho();
}

std::string CCFConversaoBase::NoTrabalho(std::string_view arquivo) const {
    return ConcatenaPath(GetDiretorio(/*trabalho=*/true), ExtraiNomeArquivo(arquivo));
}

// The extension counts among the characters: "X  12.DAT" with 8 gives "  12.DAT", then 12, while 4
// would give ".DAT" and 0. A name shorter than the count is read whole.
uint32_t CCFConversaoBase::NumeroNoFim(std::string_view nome, size_t caracteres) {
    std::string_view fim = nome.substr(nome.size() > caracteres ? nome.size() - caracteres : 0);
    while (!fim.empty() && std::isspace(static_cast<unsigned char>(fim.front())))
        fim.remove_prefix(1);
    uint64_t numero = 0;
    for (const char c : fim) {
        if (c < '0' || c > '9')
            break;
        // Stops at the largest 32-bit value instead of wrapping, so a long number such as
        // 4294967296 cannot turn into 0 and drop its file from ListaArquivosPeriodo.
        numero = std::min<uint64_t>(numero * 10 + static_cast<uint64_t>(c - '0'), UINT32_MAX);
    }
    return static_cast<uint32_t>(numero);
}

std::vector<std::string> CCFConversaoBase::ListaArquivos(std::string_view raiz) const {
    const std::string pasta = ExtraiDiretorio(raiz);
    std::vector<std::string> arquivos;
    for (const std::string& nome : platform::ListFiles(pasta, ExtraiNomeArquivo(raiz) + "*.DAT"))
        arquivos.push_back(ConcatenaPath(pasta, nome));
    return arquivos;
}

std::vector<std::string> CCFConversaoBase::ListaArquivosPeriodo(std::string_view raiz, size_t caracteres) const {
    std::vector<std::string> arquivos = ListaArquivos(raiz);
    // Zero stands both for a number that is 0 and for a name with no digits at that place, so both
    // are left out.
    std::erase_if(arquivos, [&](const std::string& path) { return NumeroNoFim(path, caracteres) == 0; });
    return arquivos;
}

HRESULT CCFConversaoBase::LimpaTrabalho() const {
    return LimpaDiretorioTransferencia(GetEmpresa(), m_local, /*removeDiretorio=*/false) ? S_OK
                                                                                         : Falha(Msg::ErroDeArquivo);
}

// May run twice for the same work: a run stopped before the mark is removed copies again from the
// folder, which ConcluiPasso empties only afterwards.
HRESULT CCFConversaoBase::CopiaArquivosConvertidos() const {
    return CopiaTransferenciaParaDados(GetEmpresa(), m_local) ? S_OK : Falha(Msg::ErroDeArquivo);
}

HRESULT CCFConversaoBase::GravaVersao(FamiliaVersao familia, uint16_t versao) {
    CCFArqBufferMestre tabela(*this, m_local);
    // The leading :: picks the free function, which the member of the same name hides here.
    return ::GravaVersao(tabela, familia, versao);
}

namespace {

// A header of another layout's length with nothing after it, as a service leaves a table that it created and never
// wrote, or such a header and a gap: bytes that are all zero hold no record, so there is none to lose. A file that
// cannot be read is not one.
bool SoZeros(const std::string& arquivo) {
    std::string bytes;
    return platform::Attempt([&] { bytes = platform::ReadFile(arquivo); }) &&
           std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0'; });
}

}  // namespace

HRESULT RecusaArquivo(NumeroMensagem mensagem, const std::string& nome) {
    const HRESULT hr = Falha(mensagem);
    GuardaArquivoDaFalha(hr, nome);
    return hr;
}

HRESULT VerificaSequencia(const std::string& arquivo, uint32_t registros, uint32_t primeira, uint32_t quantidade) {
    if (quantidade == 0)
        return S_OK;
    // Summed in 64 bits, since 4294967295 plus 2 less 1 would wrap to 0 in 32 and pass. With 10
    // records, a run of 3 from 8 ends at 10 and is accepted; one of 4 ends at 11 and is refused.
    const uint64_t ultima = uint64_t{primeira} + quantidade - 1;
    if (primeira != 0 && ultima <= registros)
        return S_OK;
    GravaTrace("Conversão interrompida: um registro aponta %u registros a partir do %u no arquivo %s, que tem %u",
               quantidade, primeira, arquivo, registros);
    return RecusaArquivo(Msg::FimDeArquivo, arquivo);
}

HRESULT VerificaRegistrosInteiros(CCFArqEx& arquivo) {
    const int64_t tamanho = arquivo.GetLength();
    // A negative length is a failure to read it. Opening the file again gives the cause where
    // there is one, and the check fails even if that succeeds.
    if (tamanho < 0) {
        const HRESULT hr = arquivo.AbrirArquivo();
        return Failed(hr) ? hr : Falha(Msg::ErroDeArquivo);
    }
    const uint32_t registro = arquivo.GetTamanhoRegistro();
    if (tamanho > 0 && tamanho % registro == 0)
        return S_OK;
    // With records of 128 bytes, 200 zero bytes pass, but 200 with any other byte, or 300 of any
    // kind, are refused. The length is tested first, so SoZeros never loads a large file.
    if (tamanho > 0 && tamanho < 2 * int64_t{registro} && SoZeros(arquivo.GetNome()))
        return S_OK;
    GravaTrace(
        "Conversão interrompida: o arquivo %s tem %I64d bytes, que não são um cabeçalho e registros inteiros de "
        "%u bytes",
        arquivo.GetNome(), tamanho, registro);
    return RecusaArquivo(Msg::ArquivoIncompleto, arquivo.GetNome());
}

HRESULT VerificaSemSelosDeOutroLeiaute(CCFArqEx& arquivo, uint32_t tamanhoAntigo) {
    // A file of another layout whose first records were all changed outside the system is past telling.
    constexpr int kRegistrosExaminados = 16;
    constexpr uint32_t kMaiorRegistro = 16384;
    const int64_t tamanho = arquivo.GetLength();
    if (tamanho <= 0)
        return S_OK;
    std::vector<uint8_t> registro;
    // Tries each length that leaves at least one byte before the seal and fits a header and one
    // record. A file of 1200 bytes read as records of 100 is also tried at 240 and 400, where
    // those are in range, but not at 250, which does not divide it.
    for (uint32_t tamanhoOutro = CCFGeradorMD5::kTamanhoSelo + 1;
         tamanhoOutro <= kMaiorRegistro && 2 * int64_t{tamanhoOutro} <= tamanho; ++tamanhoOutro) {
        if (tamanhoOutro == tamanhoAntigo || tamanho % tamanhoOutro != 0)
            continue;
        // The record length is fixed when a file is opened, so each candidate needs its own
        // reading handle beside the caller's.
        CCFArqEx outro;
        CF_RETORNA_SE_FALHA(outro.Abrir(arquivo.GetNome(), ModoArquivo::Leitura, tamanhoOutro, Criacao::Nunca));
        registro.assign(tamanhoOutro, 0);
        const int64_t registros = tamanho / tamanhoOutro;
        int examinados = 0;
        // Position 0 is the header, so the search starts at 1. Records of zeros do not use up the
        // limit, and a long blank stretch cannot hide the sealed records after it.
        for (int64_t posicao = 1; posicao < registros && examinados < kRegistrosExaminados; ++posicao) {
            CF_RETORNA_SE_FALHA(outro.Le(posicao, registro.data()));
            if (std::all_of(registro.begin(), registro.end(), [](uint8_t b) { return b == 0; }))
                continue;
            ++examinados;
            if (CCFGeradorMD5::ValidaMD5Registro(registro.data(), registro.size())) {
                GravaTrace(
                    "Conversão interrompida: o arquivo %s tem registros selados de %u bytes, e não de %u: é de "
                    "outro leiaute",
                    arquivo.GetNome(), tamanhoOutro, tamanhoAntigo);
                return RecusaArquivo(Msg::LeiauteMaisNovo, arquivo.GetNome());
            }
        }
        CF_RETORNA_SE_FALHA(outro.Fechar());
    }
    return S_OK;
}

HRESULT VerificaRegistrosInteiros(const std::string& arquivo, uint32_t tamanhoRegistro) {
    CCFArqEx leitura;
    CF_RETORNA_SE_FALHA(leitura.Abrir(arquivo, ModoArquivo::Leitura, tamanhoRegistro, Criacao::Nunca));
    CF_RETORNA_SE_FALHA(VerificaRegistrosInteiros(leitura));
    return leitura.Fechar();
}

namespace {

std::string ArquivoMarca(const std::string& trabalho) {
    // An empty folder gives an empty name, which MarcaTrabalhoConcluido refuses and
    // LeTrabalhoConcluido takes as no mark.
    return trabalho.empty() ? std::string() : ConcatenaPath(trabalho, kArquivoTrabalhoConcluido);
}

}  // namespace

HRESULT MarcaTrabalhoConcluido(const std::string& trabalho, uint16_t familia, uint16_t versao) {
    const REG_CF_TRABALHO_CONCLUIDO marca{.usFamilia = familia, .usVersao = versao, .cReservado = {}};
    const std::string arquivo = ArquivoMarca(trabalho);
    if (arquivo.empty())
        return Falha(Msg::ErroDeArquivo);
    return FalhaDaCausa(platform::ErrorOf([&] {
        platform::ReplaceFile(arquivo, {reinterpret_cast<const char*>(&marca), sizeof marca});
    }));
}

bool LeTrabalhoConcluido(const std::string& trabalho, REG_CF_TRABALHO_CONCLUIDO& marca) {
    // Set before the read so that a damaged mark names family 0xFFFE, not the clean-up's 0xFFFF.
    // ConcluiTrabalhoAnterior then finds no step for it and fails, leaving the folder as it is.
    marca = {.usFamilia = kFamiliaExpurgo - 1, .usVersao = 0, .cReservado = {}};
    const std::string arquivo = ArquivoMarca(trabalho);
    if (arquivo.empty() || !platform::FileExists(arquivo))
        return false;
    std::string bytes;
    // Only a mark of exactly 16 bytes is copied out. Any other still returns true, which keeps the
    // folder from being emptied.
    if (platform::Attempt([&] { bytes = platform::ReadFile(arquivo); }) && bytes.size() == sizeof marca)
        std::memcpy(&marca, bytes.data(), sizeof marca);
    return true;
}

HRESULT DesmarcaTrabalhoConcluido(const std::string& trabalho) {
    const std::string arquivo = ArquivoMarca(trabalho);
    return FalhaDaCausa(platform::ErrorOf([&] { platform::RemoveFile(arquivo); }));
}
