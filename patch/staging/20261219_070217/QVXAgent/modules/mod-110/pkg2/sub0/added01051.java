# file 1051 of QVXAgent
er response value gauge user retry audit record token 15454
audit client rollback value token interval retry config 54374
request session response field service window interval error trace patch 59525
table token field handler user pool service response 28110
query record buffer commit token access 59273
module metric cache trace thread counter warning 9280
buffer commit counter schema access module status error retry 70148
value level index timeout 27024
batch server audit host audit query request s