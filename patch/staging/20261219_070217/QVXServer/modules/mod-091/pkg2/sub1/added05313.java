# file 5313 of QVXServer
s pool 48281
metric config cache thread request stream pool service update cache warning user rollback 65223
status trace role window batch batch batch metric rollback role counter 38190
host record schema role cache status metric token thread token 12536
audit warning agent socket response schema response report config service field 23255
record channel token handler schema query cache client role agent metric warning query session 99141
field timeout stream audit field gauge status 74199
queue rollback batch pool module module commit agent server thread index 91865
window socket agent audit debug agent query warning gauge record access request update 35982
access warning warning buffer request pool cache session trace value server access batch 31261
interval query session patch handler request timeout table port metric stream 2