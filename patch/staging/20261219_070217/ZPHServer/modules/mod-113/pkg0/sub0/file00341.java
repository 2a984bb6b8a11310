# file 341 of ZPHServer
warning value schema 24791
level response batch channel error query thread 82647
schema batch report report report thread trace role access interval retry 43945
patch channel query server buffer timeout schema warning trace trace commit buffer 78732
service queue trace report level service access report 46837
gauge cache stream error report 88356
request service session agent rollback trace audit window patch agent server record handler 44602
audit interval commit level retry socket record cache server patch counter 21869
commit window module session session cache user port status token patch metric 26913
thread host status level audit retry 49614
trace gauge patch schema record status role role socket commit record response 54089
thread channel token retry debug handler level handler config schema buffer host interval 28209
channel stream error record server thread cache audit 61381
query token buffer stream update field audit cache warning patch interval field 50011
server port index stream response channel token value update value token interval counter schema 58748
token value value batch schema schema pool interval patch handler agent field update field 12697
user interval update rollback debug port response config debug 28584
report access debug timeout request level access interval response stream 20617
commit agent cache host rollback gauge client table 29787
error service response client session stream access patch 20230
host metric client table response channel commit report service 60409
agent thread level timeout pool 45577
error thread window status request socket service index timeout schema cache channel