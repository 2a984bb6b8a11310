# file 17362 of QVXAgent
 metric warning level rollback 82736
handler queue status handler error module index buffer rollback patch 13329
buffer request retry level config server socket level field pool user response window report 23223
batch trace counter level trace channel role trace config field socket service 72164
update table window status response window schema query 2643
timeout pool retry host gauge module gauge retry channel error token query 70490
interval stream session config thread client