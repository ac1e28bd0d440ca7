/*
 * Creates or completes an installation, and checks one before a program runs on it.
 * PreparaInstalacao works through the registry: each folder is registered and created first, and
 * the message files then go where the registry says. The check returns the first obstacle as text
 * instead of throwing, going from the root folder inwards to the settings file.
 */
#include "base/settings/Instalacao.h"

#include "base/settings/ArquivoIni.h"
#include "base/settings/Paths.h"
#include "base/text/Formata.h"
#include "base/text/Mensagens.h"
#include "base/text/Texto.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"
#include "platform/Path.h"

namespace {

// A folder that is already registered keeps its place, even outside the root, and is just created
// if missing. Otherwise the default name below the root is registered first, so a failed
// registration throws before the folder is created.
void PreparaPasta(std::string_view chave, std::string_view valor, std::string_view nomePadrao) {
    std::string pasta = LeValorRegistro(chave, valor);
    if (pasta.empty()) {
        pasta = platform::PathInRoot(nomePadrao);
        if (!GravaValorRegistro(chave, valor, pasta)) {
            throw platform::FileError(platform::SystemError::GeneralFailure, platform::InstallationRoot(),
                                      "não foi possível gravar as configurações da máquina");
        }
    }
    platform::CreateFolders(pasta);
}

}  // namespace

void PreparaInstalacao(std::string_view pastaRecursos) {
    if (platform::InstallationRoot().empty())
        throw platform::FileError(platform::SystemError::PathNotFound, "ZQECF_ROOT", "a variável não está definida");
    platform::CreateFolders(platform::InstallationRoot());
    PreparaPasta(GetChaveSistema(TipoSistema::ZQECF), "Path", "ECF");
    for (const std::string_view nome : {"Mensagens", "Relatorios", "Cadastros", "NFe", "Imagens", "Ajuda"})
        PreparaPasta(kChaveFabricante, nome, nome);
    // This must follow the loop above, which registers "Mensagens": GetPathMensagens reads the
    // destination from there.
    for (const std::string_view arquivo : {kArquivoMensagens, kArquivoMensagensERP}) {
        platform::CreateFileWithContent(
            PathDentroDe(GetPathMensagens(), arquivo),
            ConverteArquivoMensagens(platform::ReadFile(ConcatenaPath(pastaRecursos, arquivo))));
    }
}

// The source "#x", "000001 A", "000002 B" becomes "0000001 A" and "000002 B", each ended by CR LF.
// From the second line on, the LF of the line before stands ahead of the six digits, so every
// number can be found as seven characters.
std::string ConverteArquivoMensagens(std::string_view fonte) {
    std::string instalado;
    for (const std::string& linha : SeparaLinhas(Cp1252::FromUtf8(fonte))) {
        // Skipped lines add nothing, so the extra '0' below goes to the first line that is kept,
        // even after leading comments.
        if (linha.empty() || linha.front() == '#')
            continue;
        // No LF comes before the first line to fill the seventh character of its number.
        if (instalado.empty())
            instalado += '0';
        instalado += linha + "\r\n";
    }
    return instalado;
}

std::string VerificaInstalacao() {
    const std::string raiz = platform::InstallationRoot();
    if (raiz.empty())
        return "A variável de ambiente ZQECF_ROOT, que indica a pasta da instalação, não está definida.";
    if (!platform::FolderExists(raiz))
        return Formata("A pasta %s, indicada por ZQECF_ROOT, não existe.", raiz);
    // Damage there would hide the folders below as missing.
    if (std::string aviso = VerificaArquivoConfiguracoes(GetPathArquivoRegistro()); !aviso.empty())
        return aviso;
    if (!platform::FolderExists(GetPathInstalacao()))
        return Formata("O sistema não está instalado na pasta %s, indicada por ZQECF_ROOT.", raiz);
    if (!platform::FileExists(PathDentroDe(GetPathMensagens(), kArquivoMensagens)))
        return Formata("Falta o arquivo de mensagens %s na instalação da pasta %s.", kArquivoMensagens, raiz);
    // Checked last; its own warning, or the empty text for no obstacle, is the final answer.
    return VerificaArquivoConfiguracoes(GetPathArquivoIni());
}
