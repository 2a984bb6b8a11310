# file 1911 of QVXServer
58626
timeout host query gauge channel 75157
status thread table server stream rollback schema thread session table response 58617
service status debug response schema response stream commit 19540
channel session interval handler counter buffer host 92633
service audit trace port thread module client timeout warning value error thread role 96553
commit level field config stream table client gauge interval window queue metric value module 29933
commit cache table pool status queue field patch request 28881
schema token stream thread stream commit response queue status 85197
buffer error field queue handler counter token user channel cache patch 18588
counter thread queue commit 29944
module thread buffer error user cache update channel port table port warning query debug 37258
index pool debug batch handler record module interval query 63003
pool rollback queue audit stream session handler rollback port queue module rollback 53979
query counter buffer socket audit record 85407
timeout queue trace thread patch timeout 57207
port rollback host request patc