#pragma once

// The entry points of the two outside libraries, both loaded from the installation's folder.

#include <cstddef>
#include <cstdint>

#include "platform/Result.h"

// ---- PXSELO signs an XML file. Its texts are Windows-1252.

struct REG_PXSELO_PEDIDO {
    uint32_t ulTamanhoCertificado;
    char szOrigem[300];
    char szDestino[300];  // may be the source
    char szSenha[300];
    char szElemento[300];
    char cFiller[4];
    const char* pCertificado;  // valid during the call
};
static_assert(sizeof(REG_PXSELO_PEDIDO) == 1216 && offsetof(REG_PXSELO_PEDIDO, pCertificado) == 1208);

struct REG_PXSELO_RETORNO {
    HRESULT hr;
    uint8_t ucFalhou;
    char cFiller;
    char szMensagem[3618];
};
static_assert(sizeof(REG_PXSELO_RETORNO) == 3624);

// Exported as "PXSELO_AssinarXML".
using FuncaoAssinarXML = HRESULT(REG_PXSELO_PEDIDO pedido, REG_PXSELO_RETORNO* retorno);

// ---- PXWEBSV sends a document to the tax office. Its texts are UTF-8.

inline constexpr const char* kProgIdWebService = "PXWEBSV.CAcessoWebServicesZQECF";
inline constexpr const char* kIidWebService = "{9A36F189-4968-4B01-A73B-87FBD9A6E761}";

class IAcessoWebServices {
public:
    // The two texts are the object's, and last until it is released. Either may be null.
    virtual HRESULT Enviar(const char* endereco, const char* documento, const char** resposta, const char** erro,
                           int32_t* codigoRetorno) = 0;
    virtual void Release() = 0;

protected:
    ~IAcessoWebServices() = default;
};

// Exported as "PXWEBSV_CriaObjeto".
using FuncaoCriaWebService = HRESULT(const char* progId, const char* iid, IAcessoWebServices** objeto);
