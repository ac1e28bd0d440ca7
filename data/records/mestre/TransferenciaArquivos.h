#pragma once

#include <cstdint>

// The folders of the server that a client may name in a file transfer.
enum CFFileTransfer_SpecFolders : int32_t {
    CFFileTransfer_SpecFolders_Relatorios = 0,
    CFFileTransfer_SpecFolders_Cadastros = 1,
    CFFileTransfer_SpecFolders_Imagens = 2,
    CFFileTransfer_SpecFolders_Dados = 3,  // the company's
    CFFileTransfer_SpecFolders_Pgms = 4,   // the installation; can only be read
    CFFileTransfer_SpecFolders_NFe = 5,
    CFFileTransfer_SpecFolders_Temp = 6,
};

// How a file is written on the server, as a set of bits.
namespace OpcaoEnvioArquivo {
enum : uint32_t { Nenhuma = 0, Sobrescreve = 1, CriaPastas = 2 };
}

// The state of the Z-reduction files that a client asks to have listed.
namespace SituacaoArquivoRDZ {
enum : uint32_t { Gerado = 0, Assinado = 1, Enviado = 2 };
}
