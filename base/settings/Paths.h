#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/settings/Registro.h"
#include "platform/Library.h"

// The installation's folders. Nothing here throws. A folder that the registry doesn't name is the empty text, and so
// is everything below it: callers test for that. An empty machine name is this machine.

// Read from the registry. These end with a slash.
std::string GetPathInstalacao(TipoSistema sistema = TipoSistema::ZQECF, std::string_view maquina = {});
std::string GetPathEmpresa(std::string_view empresa, std::string_view maquina = {});
std::string GetPathRelatorios();
std::string GetPathCadastros();
std::string GetPathNFe();
std::string GetPathImagens();
std::string GetPathMensagens();
std::string GetPathAjuda();
std::string GetPathLocalTalvo();

// Created when missing, if their parent exists. These don't end with a slash.
std::string GetPathReplicado(std::string_view maquina = {});
std::string GetPathTransferencia(std::string_view maquina = {});
std::string GetPathTransferenciaEmpresa(std::string_view empresa, std::string_view maquina = {});
std::string GetPathBackupTEF();

// Not created. The sub-folder is a company's code, which a peer names: one that would lead out gives the empty text.
std::string GetPathArquivosEletronicos(std::string_view subpasta);
std::string GetPathTemporario();

// Creates an empty file of a new name in the temporary folder; the empty text when it can't.
std::string GetArquivoTemporario(std::string_view prefixo = "ZQ");

// The file's name inside the transfer or data folder of the replica, or else of the company. The path may come from
// a peer: only its last component counts, and one that names no file gives the empty text.
std::string MontaPathTransferencia(std::string_view arquivo, std::string_view empresa, bool replicado,
                                   std::string_view maquina = {});
std::string MontaPathDados(std::string_view arquivo, std::string_view empresa, bool replicado,
                           std::string_view maquina = {});

// A transfer folder that holds this file holds finished work that is still to be copied back, and whose copy may be
// the only one: it is emptied only after the file is removed.
inline constexpr std::string_view kArquivoTrabalhoConcluido = "ZQTRANSF.OK";

// The list that an import writes in the company's transfer folder before it moves its new tables back, and removes
// when all are moved. While it is there, the files that it names and that are still in the folder are the only copy of
// those tables.
inline constexpr std::string_view kArquivoImportacaoListada = "IMPORTADO.LST";

// Writes that list, of every data file in the company's transfer folder, with the set of files that must go back
// only together (`conjuntoDe` a file's name) and a print of what the live file holds now. The caller holds the locks
// of every table that the folder holds. False when the list could not be written whole.
bool ListaImportacao(std::string_view empresa, const std::function<std::string(const std::string& nome)>& conjuntoDe);

// Moves into the company's data folder what the list names and the transfer folder still holds, then removes the list.
// The locks may have been free since the list was written, so a set of which some live file no longer holds what it
// held then keeps its live files, and its new copies are deleted: no write that a service acknowledged is undone.
// True when there was no list. One attempt; false at the first step that fails, with the rest left for another try.
bool ConcluiImportacaoListada(std::string_view empresa);

// Both work on the data files ("CF*.*") of a transfer folder, and stop with false at the first that fails. Emptying a
// folder of finished work fails and deletes nothing. Emptying the company's folder first finishes an import that was
// cut short while it moved its tables back, and deletes nothing when that fails.
bool LimpaDiretorioTransferencia(std::string_view empresa, bool replicado, bool removeDiretorio);
bool CopiaTransferenciaParaDados(std::string_view empresa, bool replicado, std::string_view maquina = {});

// The file of a library in a system's installation folder, preferring its "x64" subfolder, which CarregaDLLSistema
// loads. Check IsLoaded().
std::string GetPathDLLSistema(std::string_view nome, TipoSistema sistema);
platform::Library CarregaDLLSistema(std::string_view nome, TipoSistema sistema);

// The functions below work on the text alone. Either slash separates; a new joint is "/".

// An empty side gives the other side.
std::string ConcatenaPath(std::string_view pasta, std::string_view nome);

// Whether a text from outside, such as a serial number, can go into a file name without leading out of its folder.
bool EhParteDeNomeSegura(std::string_view texto);

// Like ConcatenaPath, but an empty folder gives the empty text in place of a path in the current directory.
std::string PathDentroDe(std::string_view pasta, std::string_view nome);

std::string AlteraExtensao(std::string_view path, std::string_view extensao);
std::string ExtraiDiretorio(std::string_view path);  // with its trailing slash
std::string ExtraiNomeArquivo(std::string_view path);
std::string ExtraiExtensao(std::string_view path);  // without the dot
std::string ExtraiRaiz(std::string_view path);      // a drive or a "\\server\"; empty for a native path
