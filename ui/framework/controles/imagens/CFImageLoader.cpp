#include "ui/framework/controles/imagens/CFImageLoader.h"

#include <QApplication>

#include "ui/framework/dialogo/CFAplicacao.h"

QIcon CCFImageLoader::GetImage(EImage imagem) {
    constexpr int kPixels = 16;
    switch (imagem) {
        case EImage::Sistema: return QApplication::windowIcon();
        case EImage::Marcado: return GetIcone("checkbox-checked-symbolic.symbolic");
        case EImage::Desmarcado: return GetIcone("checkbox-symbolic.symbolic");
        case EImage::ParcialmenteMarcado: return GetIcone("checkbox-mixed-symbolic.symbolic");
        case EImage::Consulta: return GetIcone("edit-find");
        case EImage::ConsultaDesabilitada: return GetImage(EImage::Consulta).pixmap(kPixels, QIcon::Disabled);
    }
    return {};
}
