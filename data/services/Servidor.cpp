#include "data/services/Servidor.h"

HRESULT CServidor::Inicializa(const _REG_CF_INICIALIZAPS& registro) {
    return Inicializa(VeCampo(registro.szEmpresa), registro.lUsuario, registro.lNumeroSessao);
}
